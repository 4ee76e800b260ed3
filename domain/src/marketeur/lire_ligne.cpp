/*
 * Reads one column of a JSON row as an integer or as text; a value of another type throws
 * std::invalid_argument naming the column. The readers all go through valeur, which treats an
 * absent column and a null one alike, so callers meet one kind of missing value. entierDe builds
 * on entierOuNulDe and turns missing into 0.
 */
#include "marketeur/lire_ligne.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ambrelune::marketeur {

namespace {

constexpr std::int64_t ENTIER_SUR = 9007199254740991;  // 2^53 − 1

const Json& valeur(const Json& ligne, std::string_view colonne) {
  // Static, so the reference returned for an absent column stays valid after the call.
  static const Json nul;
  if (!ligne.is_object()) throw std::invalid_argument("une ligne est un objet");
  const auto it = ligne.find(colonne);
  return it == ligne.end() ? nul : *it;
}

[[noreturn]] void malTypee(std::string_view colonne, const char* attendu) {
  throw std::invalid_argument("colonne " + std::string(colonne) + " : " + attendu + " attendu");
}

}  // namespace

bool renseigne(const Json& ligne, std::string_view colonne) {
  const Json& v = valeur(ligne, colonne);
  return !v.is_null() && !(v.is_string() && v.get_ref<const std::string&>().empty());
}

std::optional<std::int64_t> entierOuNulDe(const Json& ligne, std::string_view colonne) {
  const Json& v = valeur(ligne, colonne);
  if (v.is_null()) return std::nullopt;
  if (v.is_number_integer()) {
    // Tested as unsigned first: a value above the int64 range would wrap when read as int64 and
    // could pass the bound below.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(ENTIER_SUR)) {
      malTypee(colonne, "entier");
    }
    const auto n = v.get<std::int64_t>();
    if (n > ENTIER_SUR || n < -ENTIER_SUR) malTypee(colonne, "entier");
    return n;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // 12.0 reads as 12 and 12.5 is refused; the bound also keeps the cast below in range.
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > static_cast<double>(ENTIER_SUR)) {
      malTypee(colonne, "entier");
    }
    return static_cast<std::int64_t>(d);
  }
  malTypee(colonne, "entier");
}

std::int64_t entierDe(const Json& ligne, std::string_view colonne) {
  return entierOuNulDe(ligne, colonne).value_or(0);
}

// The view points into ligne, which must outlive it.
std::string_view texteDe(const Json& ligne, std::string_view colonne) {
  const Json& v = valeur(ligne, colonne);
  if (v.is_null()) return {};
  if (!v.is_string()) malTypee(colonne, "texte");
  return v.get_ref<const std::string&>();
}

}  // namespace ambrelune::marketeur
