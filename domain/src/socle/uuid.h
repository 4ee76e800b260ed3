// The identifier of every row: a UUID written 8-4-4-4-12 in hexadecimal, either case, version digit
// 1 to 8, variant 8, 9, a or b.
#pragma once

#include <string_view>

namespace ambrelune::socle {

bool estUnUuid(std::string_view texte);

}  // namespace ambrelune::socle
