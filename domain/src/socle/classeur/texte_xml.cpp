/*
 * Rebuilds text one code point at a time rather than copying its bytes: unicode::lire advances i
 * past what it read, and unicode::ecrire appends the result as UTF-8.
 */
#include "socle/classeur/texte_xml.h"

#include "socle/unicode.h"

namespace ambrelune::socle {

std::string enUtf8(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) unicode::ecrire(sortie, unicode::lire(texte, i));
  return sortie;
}

std::string echapperXml(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = unicode::lire(texte, i);
    switch (c) {
      case '&': sortie += "&amp;"; break;
      case '<': sortie += "&lt;"; break;
      case '>': sortie += "&gt;"; break;
      case '"': sortie += "&quot;"; break;
      case '\t': sortie += "&#9;"; break;
      case '\n': sortie += "&#10;"; break;
      case '\r': sortie += "&#13;"; break;
      default:
        // Tab, line feed and carriage return have their own cases above; other controls match
        // nothing and are dropped.
        if (c >= 32) unicode::ecrire(sortie, c);
    }
  }
  return sortie;
}

}  // namespace ambrelune::socle
