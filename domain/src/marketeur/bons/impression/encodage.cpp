/*
 * Turns UTF-8 text into the bytes sent to the printer, one byte per code point. Each character is
 * tried in turn as printable ASCII, as a no-break space, in the code page table when the mode
 * allows it, then stripped of its accents, and ends as a question mark if all of that fails. Since
 * neither the table nor the fallbacks yield a byte below 0x20, text can't produce a control code,
 * and the stream builder relies on this when it mixes text with commands.
 */
#include "marketeur/bons/impression/encodage.h"

#include <algorithm>
#include <array>
#include <string>

#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// One row of the table: a character and the byte sent for it. Rows must stay in ascending
// character order, because octetDe finds them by binary search.
struct CaractereDuPc850 {
  char32_t caractere;
  std::uint8_t octet;
};

// Sorted by character.
constexpr std::array<CaractereDuPc850, 36> TABLE_PC850 = {{
    {U'\u00AB', 0xAE},  // «
    {U'\u00B0', 0xF8},  // °
    {U'\u00B7', 0xFA},  // ·
    {U'\u00BB', 0xAF},  // »
    {U'\u00C0', 0xB7},  // À
    {U'\u00C2', 0xB6},  // Â
    {U'\u00C7', 0x80},  // Ç
    {U'\u00C8', 0xD4},  // È
    {U'\u00C9', 0x90},  // É
    {U'\u00CA', 0xD2},  // Ê
    {U'\u00CB', 0xD3},  // Ë
    {U'\u00CE', 0xD7},  // Î
    {U'\u00CF', 0xD8},  // Ï
    {U'\u00D4', 0xE2},  // Ô
    {U'\u00D6', 0x99},  // Ö
    {U'\u00D9', 0xEB},  // Ù
    {U'\u00DB', 0xEA},  // Û
    {U'\u00DC', 0x9A},  // Ü
    {U'\u00E0', 0x85},  // à
    {U'\u00E2', 0x83},  // â
    {U'\u00E4', 0x84},  // ä
    {U'\u00E7', 0x87},  // ç
    {U'\u00E8', 0x8A},  // è
    {U'\u00E9', 0x82},  // é
    {U'\u00EA', 0x88},  // ê
    {U'\u00EB', 0x89},  // ë
    {U'\u00EE', 0x8C},  // î
    {U'\u00EF', 0x8B},  // ï
    {U'\u00F4', 0x93},  // ô
    {U'\u00F6', 0x94},  // ö
    {U'\u00F9', 0x97},  // ù
    {U'\u00FB', 0x96},  // û
    {U'\u00FC', 0x81},  // ü
    {U'\u0152', 0x4F},  // Œ prints as O
    {U'\u0153', 0x6F},  // œ prints as o
    {U'\u2019', 0x27},  // ’ prints as the apostrophe
}};

constexpr std::uint8_t INIMPRIMABLE = '?';

bool estAsciiImprimable(char32_t c) { return c >= 0x20 && c <= 0x7E; }

// The block of combining diacritical marks, which a decomposed letter carries after its base
// letter.
bool estMarqueCombinante(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// The order of the tests matters: ASCII never reaches the table, and a letter found in the table
// keeps its accent instead of being decomposed. `decomposition` is scratch space lent by the
// caller, so that a long text reuses one buffer.
std::uint8_t octetDe(char32_t c, Caracteres caracteres, std::u32string& decomposition) {
  if (estAsciiImprimable(c)) return static_cast<std::uint8_t>(c);
  if (c == U'\u00A0' || c == U'\u202F') return ' ';
  if (caracteres == Caracteres::pc850) {
    const auto it = std::lower_bound(TABLE_PC850.begin(), TABLE_PC850.end(), c,
                                     [](const CaractereDuPc850& e, char32_t point) { return e.caractere < point; });
    // lower_bound gives the first row not below `c`, which may be another character or the end,
    // hence both checks.
    if (it != TABLE_PC850.end() && it->caractere == c) return it->octet;
  }
  decomposition.clear();
  socle::unicode::decomposer(c, decomposition);
  // Takes the first character that is no combining mark: "é" decomposed into "e" and U+0301 gives
  // "e". A lone accent leaves nothing and falls through to the question mark.
  const auto premier = std::find_if_not(decomposition.begin(), decomposition.end(), estMarqueCombinante);
  if (premier != decomposition.end() && estAsciiImprimable(*premier)) return static_cast<std::uint8_t>(*premier);
  return INIMPRIMABLE;
}

}  // namespace

void encoderALaSuite(std::string_view texte, Caracteres caracteres, Octets& sortie) {
  std::u32string decomposition;
  // The loop has no increment because lire moves `position` past the code point it reads.
  for (std::size_t position = 0; position < texte.size();) {
    sortie.push_back(octetDe(socle::unicode::lire(texte, position), caracteres, decomposition));
  }
}

Octets encoder(std::string_view texte, Caracteres caracteres) {
  Octets octets;
  // A code point takes at least one byte of UTF-8, so the input size is enough room for the
  // output.
  octets.reserve(texte.size());
  encoderALaSuite(texte, caracteres, octets);
  return octets;
}

}  // namespace ambrelune::marketeur
