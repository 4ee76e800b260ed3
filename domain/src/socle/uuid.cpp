/*
 * Checks the text form of identifiers and makes new random ones; neither function keeps any state,
 * and what the maker returns passes the checker, since its version digit is 4 and its variant
 * digit 8, 9, a or b.
 */
#include "socle/uuid.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace ambrelune::socle {

namespace {

bool hexadecimal(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool estUnUuid(std::string_view texte) {
  if (texte.size() != 36) return false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const bool tiret = i == 8 || i == 13 || i == 18 || i == 23;
    if (tiret ? texte[i] != '-' : !hexadecimal(texte[i])) return false;
  }
  const char version = texte[14];
  const char variante = texte[19];
  return version >= '1' && version <= '8' &&
         (variante == '8' || variante == '9' || variante == 'a' || variante == 'b' || variante == 'A' ||
          variante == 'B');
}

std::string nouvelUuid() {
  std::array<std::uint8_t, 16> octets{};
  if (getentropy(octets.data(), octets.size()) != 0) throw std::runtime_error("pas de hasard sûr pour un identifiant");
  // The high half of octet 6 is written at index 14 and that of octet 8 at index 19, where
  // `estUnUuid` looks: 0xFF in octet 8 gives 0x3F | 0x80 = 0xBF, so 'b'.
  octets[6] = static_cast<std::uint8_t>((octets[6] & 0x0F) | 0x40);
  octets[8] = static_cast<std::uint8_t>((octets[8] & 0x3F) | 0x80);
  constexpr char CHIFFRES[] = "0123456789abcdef";
  std::string texte;
  for (std::size_t i = 0; i < octets.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) texte.push_back('-');
    texte.push_back(CHIFFRES[octets[i] >> 4]);
    texte.push_back(CHIFFRES[octets[i] & 0x0F]);
  }
  return texte;
}

}  // namespace ambrelune::socle
