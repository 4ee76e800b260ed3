// A table's business rule: a pure function of its arguments, reading only through its `Lecteur` and its
// context. It refuses, or answers its alerts with, optionally, columns to write in place of those
// received (a step ticked twice keeps the earlier time, for instance). The references of
// `ArgumentsRegle` live as long as the call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/ecriture.h"
#include "socle/lecteur.h"
#include "socle/refus.h"

namespace ambrelune::socle {

struct ArgumentsRegle {
  const Ecriture& ecriture;                // its `donnees` already cleaned
  const std::optional<Ligne>& avant;       // the row before the write; nothing on creation
  const Ligne& apres;                      // `avant` overlaid with the cleaned columns, and the `id`
  const Lecteur& lecteur;
  const ContexteEcriture& contexte;
};

struct ReponseRegle {
  std::optional<Refus> refus;   // set: the write is refused, the rest is ignored
  std::vector<Alerte> alertes;
  std::optional<Json> donnees;  // replacement columns
};

using RegleTable = std::function<ReponseRegle(const ArgumentsRegle&)>;

// The answer of a rule that has nothing to say: no refusal, no alert, no replacement.
inline const ReponseRegle sansAlerte{};

// A refusal on a column (or on none), with what to do about it when there is something to do.
inline Refus refusSur(std::string_view code, std::string message, std::optional<std::string_view> champ,
                      std::optional<std::string_view> aFaire = std::nullopt) {
  return {std::string(code), std::move(message), aFaire ? std::optional<std::string>(*aFaire) : std::nullopt,
          champ ? std::optional<std::string>(*champ) : std::nullopt};
}

// The answer of a rule that refuses.
inline ReponseRegle refusDeLaRegle(Refus refus) { return {std::move(refus), {}, std::nullopt}; }

}  // namespace ambrelune::socle
