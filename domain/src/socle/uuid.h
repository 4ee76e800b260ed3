// The identifier of every row: a UUID written 8-4-4-4-12 in hexadecimal, either case, version digit
// 1 to 8, variant 8, 9, a or b.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::socle {

bool estUnUuid(std::string_view texte);
// A new version-4 UUID in lower case, from the platform's secure random source (the browser's crypto in
// WebAssembly); throws std::runtime_error when that source fails.
std::string nouvelUuid();

}  // namespace ambrelune::socle
