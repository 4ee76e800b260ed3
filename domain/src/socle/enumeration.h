// A list of items inside a sentence: ", " between them and " et " between the last two
// ("029, 031 et 033"); one item stands alone, none gives "".
#pragma once

#include <string>
#include <vector>

namespace ambrelune::socle {

std::string enumerer(const std::vector<std::string>& elements);

}  // namespace ambrelune::socle
