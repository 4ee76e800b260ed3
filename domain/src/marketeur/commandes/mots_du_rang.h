// How the rank of a delivery note and small counts are said on an order's card: "deuxième bon de
// livraison", "Encore trois bons de livraison".
#pragma once

#include <cstdint>
#include <string>

namespace ambrelune::marketeur {

// "premier" to "dixième", then "11e", "12e"…
std::string ordinal(std::int64_t rang);
// The words a count is said in: from `premier` to `dernier` (within zéro…dix), figures elsewhere.
struct MotsDuNombre {
  std::int64_t premier, dernier;
};
inline constexpr MotsDuNombre DE_UN_A_DIX{1, 10};
inline constexpr MotsDuNombre DE_ZERO_A_NEUF{0, 9};
// "trois"; "12" past the words.
std::string enLettres(std::int64_t nombre, MotsDuNombre mots);

}  // namespace ambrelune::marketeur
