// Column letters of a spreadsheet: 0 is A, 25 Z, 26 AA, 701 ZZ. The last column a workbook may hold is
// XFD (16 383), the last row 1 048 576.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::int64_t DERNIERE_COLONNE = 16383;
inline constexpr std::int64_t DERNIERE_LIGNE = 1048576;

// `rang` from 0; throws std::invalid_argument when negative.
std::string colonneDuClasseur(std::int64_t rang);

// A cell reference ("B7"): its 0-based column and its row from 1, or null when it is not letters then
// digits. Past XFD or row 1 048 576 the figures stop one beyond the last, for the caller to refuse.
struct Reference {
  std::int64_t colonne;
  std::int64_t ligne;
};
std::optional<Reference> lireReference(std::string_view texte);

}  // namespace ambrelune::socle
