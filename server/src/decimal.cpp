/*
 * Reads decimal text digit by digit from the left ("407" gives 4, 40, 407); fifteen digits cannot
 * overflow 64 bits.
 */
#include "decimal.h"

namespace ambrelune::serveur {

std::optional<std::int64_t> entierDecimal(std::string_view texte) {
  if (texte.empty() || texte.size() > 15) return std::nullopt;
  std::int64_t entier = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    entier = entier * 10 + (c - '0');
  }
  return entier;
}

}  // namespace ambrelune::serveur
