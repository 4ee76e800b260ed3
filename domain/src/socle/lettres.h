// Numbers in words, traditional French spelling, for the total of a printed invoice.
#pragma once

#include <cstdint>
#include <string>

namespace ambrelune::socle {

inline constexpr std::int64_t NOMBRE_EN_LETTRES_MAX = 999'999'999'999;

// The absolute value: 0 → "zéro", 80 → "quatre-vingts", 200000 → "deux cent mille". Beyond
// NOMBRE_EN_LETTRES_MAX: std::out_of_range.
std::string nombreEnLettres(std::int64_t nombre);
// "deux millions de francs guinéens", "un franc guinéen", "zéro franc guinéen".
std::string montantEnLettres(std::int64_t francs);

}  // namespace ambrelune::socle
