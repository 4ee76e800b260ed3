// Reading a workbook (.xlsx) as the company keeps it: every sheet, in the order of its tabs, with each
// cell as text at its place (row 5 stays row 5), dates as year-month-day, booleans as VRAI or FAUX.
// The file is untrusted: offsets, sizes, inflated bytes, row and column numbers and the number of cells
// are all bounded; passing a bound is a damaged workbook, and so is a member whose XML is not whole
// (lecteur_xml.h): a damaged file is refused, never read in part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// Cells a workbook may give, the empty rows and cells put before a far reference included.
inline constexpr std::size_t PLAFOND_DE_CELLULES = 5'000'000;

struct FeuilleLue {
  std::string nom;
  std::vector<std::vector<std::string>> lignes;
};

// Throws ClasseurIllisible (classeur_illisible.h) with one of its three sentences, FluxDeflateAbime
// (inflation.h) for a damaged deflate stream.
std::vector<FeuilleLue> lireXlsx(std::string_view octets);

}  // namespace ambrelune::socle
