#include "socle/valeurs.h"

#include <cmath>

namespace ambrelune::socle {

const Json& valeurDe(const Json& ligne, std::string_view colonne) {
  static const Json nul;
  if (!ligne.is_object()) return nul;
  const auto it = ligne.find(colonne);
  return it == ligne.end() ? nul : *it;
}

bool estRenseigne(const Json& valeur) { return !valeur.is_null() && valeur != ""; }

bool estVrai(const Json& valeur) { return valeur.is_boolean() ? valeur.get<bool>() : valeur.is_number() && valeur == 1; }

std::optional<std::int64_t> entierSur(const Json& valeur) {
  if (valeur.is_number_unsigned()) {
    const auto n = valeur.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(ENTIER_SUR_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (valeur.is_number_integer()) {
    const auto n = valeur.get<std::int64_t>();
    if (n > ENTIER_SUR_MAX || n < -ENTIER_SUR_MAX) return std::nullopt;
    return n;
  }
  if (valeur.is_number_float()) {
    const double d = valeur.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > static_cast<double>(ENTIER_SUR_MAX)) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

}  // namespace ambrelune::socle
