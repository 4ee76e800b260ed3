/*
 * Converts 0-based column ranks to spreadsheet letters, and parses references such as AB12 into a
 * column rank and a row number.
 */
#include "socle/classeur/colonnes.h"

#include <algorithm>
#include <stdexcept>

namespace ambrelune::socle {

std::string colonneDuClasseur(std::int64_t rang) {
  if (rang < 0) throw std::invalid_argument("un rang de colonne n'est pas négatif");
  std::string lettres;
  // The letters have no zero digit, hence n - 1: rank 27 gives n = 28, B, then n = 1, A, reversed
  // to AB.
  for (std::int64_t n = rang + 1; n > 0; n = (n - 1) / 26) {
    lettres.push_back(static_cast<char>('A' + (n - 1) % 26));
  }
  std::reverse(lettres.begin(), lettres.end());
  return lettres;
}

std::optional<Reference> lireReference(std::string_view texte) {
  std::size_t i = 0;
  std::int64_t colonne = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    const bool majuscule = c >= 'A' && c <= 'Z';
    if (!majuscule && !(c >= 'a' && c <= 'z')) break;
    // The cap prevents overflow on long input; a capped column is returned as DERNIERE_COLONNE +
    // 1.
    colonne = std::min(colonne * 26 + (majuscule ? c - 'A' : c - 'a') + 1, DERNIERE_COLONNE + 2);
  }
  if (i == 0 || i == texte.size()) return std::nullopt;
  std::int64_t ligne = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c < '0' || c > '9') return std::nullopt;
    ligne = std::min(ligne * 10 + (c - '0'), DERNIERE_LIGNE + 1);
  }
  if (ligne == 0) return std::nullopt;
  return Reference{colonne - 1, ligne};
}

}  // namespace ambrelune::socle
