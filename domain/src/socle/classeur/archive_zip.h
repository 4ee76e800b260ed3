// Writing a zip archive of named contents, stored (no compression), with no date, extra field or
// comment: the container of a written workbook. Names are UTF-8 (flag 0x0800). Sizes and offsets are
// 32-bit: the caller keeps the archive under 4 GiB.
#pragma once

#include <string>
#include <vector>

namespace ambrelune::socle {

struct FichierZip {
  std::string nom;
  std::string contenu;
};

std::string archiveZip(const std::vector<FichierZip>& fichiers);

}  // namespace ambrelune::socle
