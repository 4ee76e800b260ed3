/*
 * Draws random bytes from libsodium and writes them as text; both generators initialise the
 * library first, while uuidDesOctets only formats the bytes it is given.
 */
#include "hasard.h"

#include <sodium.h>

#include <cstdio>
#include <stdexcept>

namespace ambrelune::serveur {

namespace {

void initialiser() {
  // Runs once, whichever thread comes first; sodium_init answers 1 when the library is already
  // initialised, which is no failure.
  static const bool pret = sodium_init() >= 0;
  if (!pret) throw std::runtime_error("libsodium ne s'initialise pas");
}

}  // namespace

std::string nouveauJeton() {
  initialiser();
  std::array<unsigned char, 32> octets;
  randombytes_buf(octets.data(), octets.size());
  std::array<char, sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)> texte;
  sodium_bin2base64(texte.data(), texte.size(), octets.data(), octets.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  // Wipes the token's raw bytes from the stack.
  sodium_memzero(octets.data(), octets.size());
  return texte.data();
}

std::string nouvelUuid() {
  initialiser();
  std::array<unsigned char, 16> o;
  randombytes_buf(o.data(), o.size());
  return uuidDesOctets(o);
}

std::string uuidDesOctets(std::array<unsigned char, 16> o) {
  // Byte 6 keeps its low four bits and byte 8 its low six: 0xAB becomes 0x4B, 0xFF becomes 0xBF.
  o[6] = static_cast<unsigned char>((o[6] & 0x0F) | 0x40);
  o[8] = static_cast<unsigned char>((o[8] & 0x3F) | 0x80);
  char texte[37];
  std::snprintf(texte, sizeof texte, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", o[0], o[1],
                o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12], o[13], o[14], o[15]);
  return texte;
}

}  // namespace ambrelune::serveur
