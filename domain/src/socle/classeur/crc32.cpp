/*
 * Computes the checksum one byte at a time, from a table of remainders that the lambda fills at
 * compile time.
 */
#include "socle/classeur/crc32.h"

#include <array>

namespace ambrelune::socle {

namespace {

constexpr std::array<std::uint32_t, 256> TABLE = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

}  // namespace

std::uint32_t crc32(std::string_view octets) {
  // An empty input gives 0, since the two inversions cancel out.
  std::uint32_t c = 0xffffffffu;
  for (const char octet : octets) c = TABLE[(c ^ static_cast<unsigned char>(octet)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

}  // namespace ambrelune::socle
