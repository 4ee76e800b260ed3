/*
 * Hashes the text without a key, so equal texts give equal results; 32 bytes make 64 hexadecimal
 * characters, plus a terminating zero.
 */
#include "empreinte.h"

#include <sodium.h>

#include <array>

namespace ambrelune::serveur {

std::string empreinte(std::string_view texte) {
  std::array<unsigned char, 32> octets;
  crypto_generichash(octets.data(), octets.size(), reinterpret_cast<const unsigned char*>(texte.data()), texte.size(),
                     nullptr, 0);
  std::array<char, 65> hexa;
  sodium_bin2hex(hexa.data(), hexa.size(), octets.data(), octets.size());
  return hexa.data();
}

}  // namespace ambrelune::serveur
