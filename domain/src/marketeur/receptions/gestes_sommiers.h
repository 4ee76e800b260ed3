// The lots of the sommier zone's four writes, built from what the user entered, the write context and
// the ids the caller drew: each lot is replayed by the rules like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"

namespace ambrelune::marketeur {

// A balance copied from the operator's position: a sommier of the list, or the code the operator cites.
struct LigneSaisie {
  std::optional<std::string> sommierId;
  std::optional<std::string> codeSommier;
  std::int64_t soldeLocal;
  std::int64_t soldeSgp;
};

// The position of `jour` (its id `ids[0]`), then one line per copied balance (ids `ids[1…]`, in order).
// `ids` holds one more id than `lignes`, else std::invalid_argument.
std::vector<socle::Ecriture> lotEnregistrerSituation(std::string_view jour, const std::vector<LigneSaisie>& lignes,
                                                     const socle::ContexteEcriture& contexte,
                                                     const std::vector<std::string>& ids);
// Closed the day of the write, with its trimmed reason (null when blank) and the litres left.
std::vector<socle::Ecriture> lotFermerSommier(std::string_view sommierId, std::int64_t reste, std::string_view motif,
                                              const socle::ContexteEcriture& contexte);
// A new correction of the day of the write, by the person who writes.
std::vector<socle::Ecriture> lotCorrigerSolde(std::string_view sommierId, std::int64_t litres, std::string_view motif,
                                              const socle::ContexteEcriture& contexte, std::string_view id);
// The trimmed explanation, with the instant of the write; a line explained before keeps its instant.
std::vector<socle::Ecriture> lotExpliquerEcart(std::string_view ligneId, bool dejaExpliquee,
                                               std::string_view explication, const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::marketeur
