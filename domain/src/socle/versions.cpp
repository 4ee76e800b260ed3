/*
 * Reads version text into three numbers, and builds the comparison, the acceptance test and the
 * choice of the newer on that reading. The reader returns nothing on bad text, whereas the
 * comparison goes through `lisible`, which throws. The acceptance test tries the device's version
 * first, so only an unreadable minimum can make it throw.
 */
#include "socle/versions.h"

#include <stdexcept>

namespace ambrelune::socle {

namespace {

constexpr std::size_t LONGUEUR_MAX = 20;

bool estBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view rogner(std::string_view texte) {
  while (!texte.empty() && estBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && estBlanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

NumeroDeVersion lisible(std::string_view version) {
  const auto numero = lireUneVersion(version);
  if (!numero) {
    throw std::invalid_argument("Une version s'écrit « majeur.mineur.correctif » : « " + std::string(version) +
                                " » n'en est pas une.");
  }
  return *numero;
}

}  // namespace

std::optional<NumeroDeVersion> lireUneVersion(std::string_view texte) {
  // Measured before trimming, so blanks count: the longest version, 99999.99999.99999, takes 17
  // characters and leaves room for 3.
  if (texte.size() > LONGUEUR_MAX) return std::nullopt;
  std::string_view reste = rogner(texte);
  NumeroDeVersion numero{};
  for (std::size_t rang = 0; rang < numero.size(); ++rang) {
    if (rang > 0) {
      if (reste.empty() || reste.front() != '.') return std::nullopt;
      reste.remove_prefix(1);
    }
    std::size_t chiffres = 0;
    int valeur = 0;
    while (chiffres < reste.size() && reste[chiffres] >= '0' && reste[chiffres] <= '9') {
      // Stopping at the sixth digit also keeps `valeur` at 99999 or less, far from overflowing.
      if (++chiffres > 5) return std::nullopt;
      valeur = valeur * 10 + (reste[chiffres - 1] - '0');
    }
    if (chiffres == 0) return std::nullopt;
    numero[rang] = valeur;
    reste.remove_prefix(chiffres);
  }
  if (!reste.empty()) return std::nullopt;
  return numero;
}

int comparerLesVersions(std::string_view a, std::string_view b) {
  const NumeroDeVersion na = lisible(a);
  const NumeroDeVersion nb = lisible(b);
  // Numbers are compared, not text: 0.10.0 is newer than 0.9.0, because 10 > 9 at the second rank.
  for (std::size_t rang = 0; rang < na.size(); ++rang) {
    if (na[rang] != nb[rang]) return na[rang] < nb[rang] ? -1 : 1;
  }
  return 0;
}

bool versionAcceptee(std::optional<std::string_view> version, std::string_view minimale) {
  if (!version || !lireUneVersion(*version)) return true;
  return comparerLesVersions(*version, minimale) >= 0;
}

std::string laPlusRecente(std::string_view a, std::string_view b) {
  return std::string(comparerLesVersions(b, a) > 0 ? b : a);
}

}  // namespace ambrelune::socle
