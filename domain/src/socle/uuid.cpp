#include "socle/uuid.h"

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

}  // namespace ambrelune::socle
