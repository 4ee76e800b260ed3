// The zip standard's CRC-32 (reflected polynomial 0xedb88320, initial value and final XOR 0xffffffff),
// from a 256-entry table.
#pragma once

#include <cstdint>
#include <string_view>

namespace ambrelune::socle {

std::uint32_t crc32(std::string_view octets);

}  // namespace ambrelune::socle
