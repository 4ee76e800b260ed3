// A number a device writes as decimal text (a lot's id, the parts of a stream position): 1 to 15
// digits, nothing else, so that it is a safe integer. Outside input: never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ambrelune::serveur {

std::optional<std::int64_t> entierDecimal(std::string_view texte);

}  // namespace ambrelune::serveur
