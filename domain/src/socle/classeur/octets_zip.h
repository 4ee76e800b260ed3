// The zip format's little-endian integers and signatures, shared by the writer and the reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::uint32_t SIGNATURE_LOCALE = 0x04034b50;
inline constexpr std::uint32_t SIGNATURE_CENTRALE = 0x02014b50;
inline constexpr std::uint32_t SIGNATURE_FIN = 0x06054b50;

inline void ajouter16(std::string& sortie, std::uint16_t n) {
  sortie.push_back(static_cast<char>(n & 0xff));
  sortie.push_back(static_cast<char>(n >> 8));
}
inline void ajouter32(std::string& sortie, std::uint32_t n) {
  ajouter16(sortie, static_cast<std::uint16_t>(n & 0xffff));
  ajouter16(sortie, static_cast<std::uint16_t>(n >> 16));
}

// The integer at `position`; the caller has checked that its bytes are inside `octets`.
inline std::uint32_t lire16(std::string_view octets, std::size_t position) {
  return static_cast<unsigned char>(octets[position]) | static_cast<unsigned char>(octets[position + 1]) << 8;
}
inline std::uint32_t lire32(std::string_view octets, std::size_t position) {
  return lire16(octets, position) | lire16(octets, position + 2) << 16;
}

}  // namespace ambrelune::socle
