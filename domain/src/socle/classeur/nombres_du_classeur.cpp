/*
 * Turns doubles into decimal text and workbook text into doubles without consulting the process's
 * locale. Writing rests on one pair, digits and point position: chiffresDe makes it, arrondir may
 * shorten it and disposer lays it out. Reading checks the text by hand and respells it as JSON, so
 * that the JSON parser does the conversion.
 */
#include "socle/classeur/nombres_du_classeur.h"

#include <cmath>
#include <string>

#include "socle/json.h"

namespace ambrelune::socle {

namespace {

// The digits of a positive finite value and the position of its decimal point: value = 0.chiffres × 10^n.
// nlohmann-json's shortest round-trip conversion, which ignores the locale.
struct Chiffres {
  std::string chiffres;
  // Counted from the left of the digits: 1234.5 is "12345" with n = 4, and 0.05 is "5" with n =
  // -1.
  int n;
};

// Needs a finite value above zero: both callers take zero out first and pass the absolute value.
Chiffres chiffresDe(double valeur) {
  char tampon[32];
  int longueur = 0;
  int exposant = 0;
  nlohmann::detail::dtoa_impl::grisu2(tampon, longueur, exposant, valeur);
  // The conversion gives digits × 10^exposant with no terminator, hence the explicit length: 12.5
  // is "125" with exposant -1, so n = 2.
  return {std::string(tampon, static_cast<std::size_t>(longueur)), longueur + exposant};
}

// Number::toString's layout of `chiffres` (no trailing zero) with the point at `n`.
std::string disposer(bool negatif, const Chiffres& c) {
  const int k = static_cast<int>(c.chiffres.size());
  const int n = c.n;
  std::string texte = negatif ? "-" : "";
  // A whole number: 1000000 is "1" with n = 7, so six zeros follow the digit.
  if (k <= n && n <= 21) {
    texte += c.chiffres;
    texte.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    texte += c.chiffres.substr(0, static_cast<std::size_t>(n));
    texte += '.';
    texte += c.chiffres.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.05 has n = -1: one zero goes between the point and the 5.
    texte += "0.";
    texte.append(static_cast<std::size_t>(-n), '0');
    texte += c.chiffres;
  } else {
    // One digit stands before the point, so the exponent is n - 1: 1e21 has n = 22, 1e-7 has n =
    // -6.
    const int e = n - 1;
    texte += c.chiffres[0];
    if (k > 1) texte += '.' + c.chiffres.substr(1);
    texte += e < 0 ? "e-" : "e+";
    texte += std::to_string(e < 0 ? -e : e);
  }
  return texte;
}

// Rounds half up to `precision` significant digits, then drops the trailing zeros.
void arrondir(Chiffres& c, std::size_t precision) {
  if (c.chiffres.size() > precision) {
    const bool auDessus = c.chiffres[precision] >= '5';
    c.chiffres.resize(precision);
    if (auDessus) {
      std::size_t i = precision;
      while (i > 0 && c.chiffres[i - 1] == '9') c.chiffres[--i] = '0';
      // Nines all the way: "9996" cut to three digits becomes "000", then "100" with the point one
      // place further right.
      if (i == 0) {
        c.chiffres.insert(c.chiffres.begin(), '1');
        c.chiffres.pop_back();
        ++c.n;
      } else {
        ++c.chiffres[i - 1];
      }
    }
  }
  while (c.chiffres.size() > 1 && c.chiffres.back() == '0') c.chiffres.pop_back();
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ecrireNombre(double valeur) {
  if (valeur == 0) return "0";
  return disposer(valeur < 0, chiffresDe(std::fabs(valeur)));
}

std::optional<double> lireNombreDuClasseur(std::string_view texte) {
  // Checked here, then handed to the JSON reader (whose grammar is stricter) in its JSON spelling.
  std::string json;
  std::size_t i = 0;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
    if (texte[i] == '-') json += '-';
    ++i;
  }
  const std::size_t debutEntier = i;
  while (i < texte.size() && estChiffre(texte[i])) ++i;
  std::string_view entier = texte.substr(debutEntier, i - debutEntier);
  while (entier.size() > 1 && entier[0] == '0') entier.remove_prefix(1);
  // JSON refuses leading zeros and a bare point: "007" is passed as "7" and ".5" as "0.5".
  json += entier.empty() ? "0" : std::string(entier);
  std::size_t chiffres = entier.size();
  if (i < texte.size() && texte[i] == '.') {
    const std::size_t debut = ++i;
    while (i < texte.size() && estChiffre(texte[i])) ++i;
    if (i > debut) json += "." + std::string(texte.substr(debut, i - debut));
    chiffres += i - debut;
  }
  // No digit on either side of the point, as in "", "-" or ".".
  if (chiffres == 0) return std::nullopt;
  if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
    json += 'e';
    ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) json += texte[i++];
    const std::size_t debut = i;
    while (i < texte.size() && estChiffre(texte[i])) ++i;
    if (i == debut) return std::nullopt;
    json += texte.substr(debut, i - debut);
  }
  if (i != texte.size()) return std::nullopt;
  const Json nombre = Json::parse(json, nullptr, false);
  if (!nombre.is_number()) return std::nullopt;
  const double valeur = nombre.get<double>();
  if (!std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

std::string nombreDuClasseur(std::string_view texte) {
  const std::optional<double> valeur = lireNombreDuClasseur(texte);
  if (!valeur) return std::string(texte);
  if (*valeur == 0) return "0";
  Chiffres c = chiffresDe(std::fabs(*valeur));
  // 11700.499999999998 has 17 digits; the sixteenth is a 9, so the nine 9s before it turn to 0,
  // the 4 becomes 5, and "117005" with n = 5 remains.
  arrondir(c, 15);
  return disposer(*valeur < 0, c);
}

}  // namespace ambrelune::socle
