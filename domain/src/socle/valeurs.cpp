#include "socle/valeurs.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace ambrelune::socle {

// The rows of one table hold their columns in one order, and a whole-table rule reads a few columns of
// each of them: where a column name (one text of the caller's, by its address) was last found is tried
// first, and the row is searched only when it holds something else there.
const Json& valeurDe(const Json& ligne, std::string_view colonne) {
  static const Json nul;
  if (!ligne.is_object()) return nul;
  const auto& colonnes = ligne.get_ref<const Json::object_t&>();
  thread_local std::array<std::size_t, 256> dernierRang{};
  const auto adresse = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(colonne.data()));
  std::size_t& rang = dernierRang[(adresse * 0x9E3779B97F4A7C15ULL) >> 56];
  if (rang < colonnes.size() && colonnes.begin()[static_cast<std::ptrdiff_t>(rang)].first == colonne)
    return colonnes.begin()[static_cast<std::ptrdiff_t>(rang)].second;
  for (auto it = colonnes.begin(); it != colonnes.end(); ++it) {
    if (it->first != colonne) continue;
    rang = static_cast<std::size_t>(it - colonnes.begin());
    return it->second;
  }
  return nul;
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
