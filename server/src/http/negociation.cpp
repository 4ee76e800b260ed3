/*
 * Answers two request headers by slicing views of the caller's text, which must stay alive during
 * the call. For Accept-Encoding, codagePrefere cuts the list at commas, element splits each piece
 * into a coding and a weight, and the heaviest coding on offer wins. For If-None-Match,
 * etiquetteConnue walks the quoted tags until one equals the server's. No state is kept between
 * calls.
 */
#include "http/negociation.h"

#include <algorithm>
#include <optional>

namespace ambrelune::serveur {

namespace {

constexpr std::string_view BLANCS = " \t";

std::string_view sansBlancs(std::string_view texte) {
  const auto debut = texte.find_first_not_of(BLANCS);
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(BLANCS) - debut + 1);
}

// Folds only the letters A to Z, so the result does not depend on the locale; other bytes must
// match exactly.
bool memeMot(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (minuscule(a[i]) != minuscule(b[i])) return false;
  }
  return true;
}

// A weight "0", "0.5", "1", "1.000"… in thousandths; none when it is not one.
std::optional<int> poids(std::string_view texte) {
  if (texte.empty() || (texte[0] != '0' && texte[0] != '1')) return std::nullopt;
  int milliemes = (texte[0] - '0') * 1000;
  if (texte.size() == 1) return milliemes;
  // Five characters allow three decimals at most, so rang goes 100, 10, 1. "0.25" gives 0 + 200 +
  // 50 = 250, and "0." reads as 0.
  if (texte[1] != '.' || texte.size() > 5) return std::nullopt;
  int rang = 100;
  for (const char c : texte.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    milliemes += (c - '0') * rang;
    rang /= 10;
  }
  // A leading 1 may still be followed by decimals: "1.001" adds up to 1001 and is refused.
  if (milliemes > 1000) return std::nullopt;
  return milliemes;
}

// One element "coding;q=0.5": its coding and weight (1 without q); none when its weight cannot be read.
struct Element {
  std::string_view codage;
  int poids = 1000;
};

std::optional<Element> element(std::string_view texte) {
  Element lu;
  const auto pointVirgule = texte.find(';');
  lu.codage = sansBlancs(texte.substr(0, pointVirgule));
  std::string_view parametres = pointVirgule == std::string_view::npos ? std::string_view() : texte.substr(pointVirgule + 1);
  while (!parametres.empty()) {
    const auto fin = parametres.find(';');
    const std::string_view parametre = sansBlancs(parametres.substr(0, fin));
    parametres = fin == std::string_view::npos ? std::string_view() : parametres.substr(fin + 1);
    const auto egal = parametre.find('=');
    // Parameters other than q are skipped, and a q given twice keeps the last weight.
    if (egal == std::string_view::npos || !memeMot(sansBlancs(parametre.substr(0, egal)), "q")) continue;
    const auto valeur = poids(sansBlancs(parametre.substr(egal + 1)));
    if (!valeur) return std::nullopt;
    lu.poids = *valeur;
  }
  return lu;
}

}  // namespace

Codage codagePrefere(std::string_view codagesAcceptes, bool brotliOffert, bool gzipOffert) {
  // Weights in thousandths; -1 while the header does not name the coding.
  int brotli = -1, gzip = -1, autres = -1;
  while (!codagesAcceptes.empty()) {
    const auto virgule = codagesAcceptes.find(',');
    const auto lu = element(codagesAcceptes.substr(0, virgule));
    codagesAcceptes = virgule == std::string_view::npos ? std::string_view() : codagesAcceptes.substr(virgule + 1);
    if (!lu) continue;
    if (memeMot(lu->codage, "br")) brotli = lu->poids;
    else if (memeMot(lu->codage, "gzip")) gzip = lu->poids;
    else if (lu->codage == "*") autres = lu->poids;
  }
  // A weight given by name wins over "*", even when it is 0: "br;q=0, *" leaves brotli at 0 and
  // gives gzip 1000. This is why -1 and 0 must stay distinct.
  const int poidsBrotli = !brotliOffert ? 0 : brotli >= 0 ? brotli : std::max(autres, 0);
  const int poidsGzip = !gzipOffert ? 0 : gzip >= 0 ? gzip : std::max(autres, 0);
  if (poidsBrotli > 0 && poidsBrotli >= poidsGzip) return Codage::brotli;
  if (poidsGzip > 0) return Codage::gzip;
  return Codage::aucun;
}

bool etiquetteConnue(std::string_view etiquettesConnues, std::string_view etiquette) {
  std::string_view reste = sansBlancs(etiquettesConnues);
  if (reste == "*") return true;
  while (true) {
    // Commas are skipped only between tags; inside the quotes they belong to the tag, so splitting
    // the list at commas would break "a,b".
    const auto debut = reste.find_first_not_of(" \t,");
    if (debut == std::string_view::npos) return false;
    reste.remove_prefix(debut);
    if (reste.starts_with("W/")) reste.remove_prefix(2);
    if (reste.empty() || reste.front() != '"') return false;
    const auto fin = reste.find('"', 1);
    if (fin == std::string_view::npos) return false;
    // The quotes take part in the comparison: `etiquette` must come with its own, and without W/,
    // which is removed only from the list.
    if (reste.substr(0, fin + 1) == etiquette) return true;
    reste.remove_prefix(fin + 1);
  }
}

}  // namespace ambrelune::serveur
