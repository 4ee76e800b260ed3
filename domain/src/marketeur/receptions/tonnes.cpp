/*
 * Reads, checks and writes tonnes, with the kilo as the smallest unit. Typed text goes through
 * lireTonnes, whose answer tonnesValides can take as it is: both null and NaN are refused there.
 * Writing and converting from litres go through integer kilos, so no binary fraction reaches the
 * text.
 */
#include "marketeur/receptions/tonnes.h"

#include <cmath>
#include <cstdlib>

#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

namespace {

constexpr double TOLERANCE_DES_KILOS = 0.000001;
constexpr std::int64_t KILOS_PAR_TONNE = 1000;

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// The text without its ordinary, no-break and narrow no-break spaces.
std::string sansBlancs(std::string_view texte) {
  std::string reste;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == ' ') continue;
    // The no-break space is two bytes in UTF-8 and the narrow one three; the loop's own step
    // passes the last byte.
    if (texte.substr(i, 2) == "\u00A0") {
      ++i;
      continue;
    }
    if (texte.substr(i, 3) == "\u202F") {
      i += 2;
      continue;
    }
    reste.push_back(texte[i]);
  }
  return reste;
}

// Digits, then optionally a point and digits.
bool estUnNombreDecimal(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && estChiffre(texte[i])) ++i;
  if (i == 0) return false;
  if (i == texte.size()) return true;
  if (texte[i] != '.' || i + 1 == texte.size()) return false;
  for (++i; i < texte.size(); ++i) {
    if (!estChiffre(texte[i])) return false;
  }
  return true;
}

}  // namespace

bool tonnesValides(std::optional<double> tonnes) {
  if (!tonnes || !std::isfinite(*tonnes) || *tonnes <= 0) return false;
  // 40.25 gives 40 250 kilos and passes; 0.0005 gives half a kilo and is refused.
  const double kilos = *tonnes * KILOS_PAR_TONNE;
  return std::fabs(kilos - std::round(kilos)) <= TOLERANCE_DES_KILOS;
}

std::optional<double> lireTonnes(std::string_view texte) {
  std::string nombre = sansBlancs(texte);
  if (nombre.empty()) return std::nullopt;
  // A second comma stays, so "1,234,5" is no number and gives NaN.
  if (const auto virgule = nombre.find(','); virgule != std::string::npos) nombre[virgule] = '.';
  if (!estUnNombreDecimal(nombre)) return std::nan("");
  return std::strtod(nombre.c_str(), nullptr);  // digits and one point only: no locale, no exponent
}

std::string formaterTonnes(double tonnes) {
  const std::int64_t kilos = referentiels::kilosDesTonnes(tonnes);
  // The sign comes from the kilos, so a negative amount that comes to 0 kilos shows no minus.
  const std::int64_t absolus = kilos < 0 ? -kilos : kilos;
  std::string texte = kilos < 0 ? std::string(socle::SIGNE_MOINS) : std::string();
  texte += socle::formaterEntier(absolus / KILOS_PAR_TONNE);
  if (const std::int64_t reste = absolus % KILOS_PAR_TONNE; reste != 0) {
    const std::string chiffres = std::to_string(reste);
    // Zeros pad on the left: 40 005 kilos leave 5, written "40,005", not "40,5".
    texte += "," + std::string(DECIMALES_TONNES - chiffres.size(), '0') + chiffres;
  }
  return texte;
}

double tonnesDesLitres(std::int64_t litres, std::int64_t litresParTonne) {
  // 1 000 litres at 1 350 per tonne are 740.74 kilos, so 741, answered as 0.741.
  const std::int64_t kilos = socle::diviserArrondi(litres * KILOS_PAR_TONNE, litresParTonne);
  return static_cast<double>(kilos) / KILOS_PAR_TONNE;
}

}  // namespace ambrelune::marketeur
