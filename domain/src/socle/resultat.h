// How a rule says yes or no. A business refusal is a value (`Refus`), never an exception; an `Alerte`
// only accompanies an accepted write. Resultat<T> holds either the value or the refusal.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "socle/json.h"
#include "socle/refus.h"

namespace ambrelune::socle {

template <class T>
class Resultat {
 public:
  Resultat(T valeur) : contenu_(std::move(valeur)) {}
  Resultat(Refus refus) : contenu_(std::move(refus)) {}

  bool ok() const { return contenu_.index() == 0; }
  const T& valeur() const { return std::get<0>(contenu_); }
  const Refus& refus() const { return std::get<1>(contenu_); }

 private:
  std::variant<T, Refus> contenu_;
};

// What a refusal may add to its code and message.
struct Plus {
  std::optional<std::string> aFaire;
  std::optional<std::string> champ;
};

template <class T>
Resultat<T> accepte(T valeur) {
  return Resultat<T>(std::move(valeur));
}
// The refusal; it converts into a Resultat of any value type.
Refus refuse(std::string code, std::string message, Plus plus = {});

// {code, message} then aFaire and champ when set.
Json enJson(const Refus& refus);
// {ok: true, valeur} or {ok: false, refus}.
template <class T>
Json enJson(const Resultat<T>& resultat) {
  if (resultat.ok()) return Json{{"ok", true}, {"valeur", resultat.valeur()}};
  return Json{{"ok", false}, {"refus", enJson(resultat.refus())}};
}

}  // namespace ambrelune::socle
