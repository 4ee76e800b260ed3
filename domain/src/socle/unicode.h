// Unicode for French text without a heavy library: UTF-8 code points, character classes, canonical
// decomposition and full upper and lower case (ß → SS), from tables the build generates out of the
// Unicode Character Database. Never throws: an invalid UTF-8 byte reads as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle::unicode {

inline constexpr char32_t REMPLACEMENT = U'\uFFFD';

namespace detail {
char32_t lireHorsAscii(std::string_view texte, std::size_t& position);
void ecrireHorsAscii(std::string& sortie, char32_t c);
bool estLettreHorsAscii(char32_t c);
bool estChiffreHorsAscii(char32_t c);
bool estBlancHorsAscii(char32_t c);
}  // namespace detail

// The code point at `position`, which moves past it; an invalid or cut sequence reads as U+FFFD and
// moves one byte. (ASCII is read here, inline: it is most of every text.)
inline char32_t lire(std::string_view texte, std::size_t& position) {
  const auto octet = static_cast<unsigned char>(texte[position]);
  if (octet >= 0x80) return detail::lireHorsAscii(texte, position);
  ++position;
  return octet;
}
inline void ecrire(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie.push_back(static_cast<char>(c));
  } else {
    detail::ecrireHorsAscii(sortie, c);
  }
}
std::u32string decoder(std::string_view texte);
std::string encoder(std::u32string_view points);

// General category L.
inline bool estLettre(char32_t c) {
  return c < 0x80 ? (c | 0x20) >= 'a' && (c | 0x20) <= 'z' : detail::estLettreHorsAscii(c);
}
// General category N.
inline bool estChiffre(char32_t c) { return c < 0x80 ? c >= '0' && c <= '9' : detail::estChiffreHorsAscii(c); }
// Property White_Space.
inline bool estBlanc(char32_t c) {
  return c < 0x80 ? c == ' ' || (c >= '\t' && c <= '\r') : detail::estBlancHorsAscii(c);
}
bool estMarque(char32_t c);    // general category M: the combining marks
bool estCapitale(char32_t c);  // general category Lu or Lt

// Appends the full canonical decomposition of `c` (itself when it has none).
void decomposer(char32_t c, std::u32string& sortie);
// Appends the full upper- or lower-case mapping of `c` (itself when it has none).
void majuscule(char32_t c, std::u32string& sortie);
void minuscule(char32_t c, std::u32string& sortie);

std::string enMajuscules(std::string_view texte);
std::string enMinuscules(std::string_view texte);
// The first character in upper case, the rest unchanged: "novembre" → "Novembre".
std::string avecMajusculeInitiale(std::string_view texte);
// The first character in lower case, the rest unchanged: "Gérante" → "gérante".
std::string enMinuscule(std::string_view texte);

// Without the white space at both ends.
std::string_view rogner(std::string_view texte);
// The runs of characters between runs of white space.
std::vector<std::string_view> mots(std::string_view texte);
// The first `nombre` code points (all of the text when it is shorter).
std::string_view debut(std::string_view texte, std::size_t nombre);
std::size_t longueur(std::string_view texte);  // in code points

}  // namespace ambrelune::socle::unicode
