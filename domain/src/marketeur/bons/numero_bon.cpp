/*
 * Formats, allocates and orders delivery-note numbers. The padding of avecDesZeros serves both the
 * full number and the short form used in sentences. The next number is computed only from the
 * notes and the continuation passed in, with nothing reserved or remembered between calls, so two
 * calls with the same input give the same number.
 */
#include "marketeur/bons/numero_bon.h"

#include <algorithm>
#include <compare>

#include "socle/lire_ligne.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

namespace {

int signe(std::strong_ordering ordre) { return ordre < 0 ? -1 : ordre > 0 ? 1 : 0; }

}  // namespace

// Pads without ever cutting: (1204, 3) stays "1204".
std::string avecDesZeros(std::int64_t nombre, std::size_t chiffres) {
  std::string texte = std::to_string(nombre);
  if (texte.size() < chiffres) texte.insert(0, chiffres - texte.size(), '0');
  return texte;
}

std::string troisChiffres(std::int64_t numero) { return avecDesZeros(numero, 3); }

std::string numerosDeBons(std::vector<std::int64_t> numeros) {
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  // Needs the sorted, deduplicated list: a repeated number would count as a gap. 29, 30, 31 has
  // none and gives "029 à 031"; 29, 31, 32 stops at 29 and is listed in full.
  const auto trou = std::adjacent_find(numeros.begin(), numeros.end(),
                                       [](std::int64_t a, std::int64_t b) { return b - 1 != a; });
  if (numeros.size() > 2 && trou == numeros.end()) {
    return troisChiffres(numeros.front()) + " à " + troisChiffres(numeros.back());
  }
  std::vector<std::string> courts;
  for (std::int64_t numero : numeros) courts.push_back(troisChiffres(numero));
  return socle::enumeration(courts);
}

std::string formaterNumeroBon(std::string_view prefixe, std::optional<std::int64_t> annee,
                              std::optional<std::int64_t> numero) {
  if (!annee || !numero) return std::string(socle::NUMERO_A_VENIR);
  return std::string(prefixe) + "/" + avecDesZeros(*annee % 100, 2) + "/" + avecDesZeros(*numero, 3);
}

std::int64_t numeroBonSuivant(const Json& bonsExistants, std::int64_t annee, const SuiteDesBons& suite) {
  // A continuation for another year, or without a number, counts as 0, so a year without notes
  // starts at 1.
  std::int64_t dernier = suite.annee == annee && suite.numero ? *suite.numero : 0;
  for (const Json& bon : bonsExistants) {
    if (entierOuNulDe(bon, "annee") != annee) continue;
    dernier = std::max(dernier, entierDe(bon, "numero"));
  }
  // With a continuation at 40 and a highest note at 37, the answer is 41.
  return dernier + 1;
}

bool estNumerote(const Json& bon) { return renseigne(bon, "numero") && renseigne(bon, "annee"); }

int parNumeroDeBon(const Json& a, const Json& b) {
  const bool aNumerote = estNumerote(a);
  const bool bNumerote = estNumerote(b);
  // Numbered before unnumbered: a numbered and b not gives 0 - 1 = -1; both unnumbered gives 0.
  if (!aNumerote || !bNumerote) return static_cast<int>(bNumerote) - static_cast<int>(aNumerote);
  const auto ordre = entierDe(a, "annee") <=> entierDe(b, "annee");
  return signe(ordre != 0 ? ordre : entierDe(a, "numero") <=> entierDe(b, "numero"));
}

}  // namespace ambrelune::marketeur
