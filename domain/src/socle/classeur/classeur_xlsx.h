// Writing a one-sheet workbook (.xlsx) that common spreadsheet programs open: a stored zip of the six
// members of the Office Open XML package. Numbers stay numbers; text is written as it is.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ambrelune::socle {

// Null (std::monostate), a text, a whole number or a real.
using Cellule = std::variant<std::monostate, std::string, std::int64_t, double>;

struct FeuilleDuClasseur {
  std::string nom;  // the tab's name; cleaned and cut to 31 characters when written
  std::vector<std::vector<Cellule>> lignes;
};

// The bytes of the .xlsx file.
std::string classeurXlsx(const FeuilleDuClasseur& feuille);

}  // namespace ambrelune::socle
