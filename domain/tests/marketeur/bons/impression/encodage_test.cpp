/*
 * Checks the conversion of UTF-8 text to printer bytes in two modes, PC850 and plain ASCII. Each
 * code point becomes one byte, so a text takes as many bytes as it has code points. A character
 * the mode cannot write becomes a plain letter or 3F, the question mark.
 */
#include "marketeur/bons/impression/encodage.h"

#include <gtest/gtest.h>

#include "octets.h"

namespace ambrelune::marketeur {
namespace {

using essai::hex;

TEST(Encodage, WritesEachCodePointAsOneByteInEitherMode) {
  struct Cas {
    const char* nom;
    const char* texte;
    const char* pc850;
    const char* ascii;
  };
  // É is 90 in PC850 but 45, a plain E, in ASCII. ESC (1B) turns into 3F, so a text cannot begin a
  // printer command. Nothing is composed: e followed by U+0301 stays two bytes, 65 3F.
  const Cas cas[] = {
      {"printable ASCII is itself", "A z~", "41 20 7A 7E", "41 20 7A 7E"},
      {"accented capitals", "DÉPÔT", "44 90 50 E2 54", "44 45 50 4F 54"},
      {"the French letters of the table", "ÇüéâäàçêëèïîÉôöûùÖÜÂÀÊËÈÎÏÔÛÙ",
       "80 81 82 83 84 85 87 88 89 8A 8B 8C 90 93 94 96 97 99 9A B6 B7 D2 D3 D4 D7 D8 E2 EA EB",
       "43 75 65 61 61 61 63 65 65 65 69 69 45 6F 6F 75 75 4F 55 41 41 45 45 45 49 49 4F 55 55"},
      {"the signs of the table", "°·«»", "F8 FA AE AF", "3F 3F 3F 3F"},
      {"ligatures and the typographic apostrophe", "Œœ’", "4F 6F 27", "3F 3F 3F"},
      {"no-break spaces are plain spaces", "30\u202F000 655\u00A010", "33 30 20 30 30 30 20 36 35 35 20 31 30",
       "33 30 20 30 30 30 20 36 35 35 20 31 30"},
      {"letters outside the table lose their accent", "ñÑáÅ", "6E 4E 61 41", "6E 4E 61 41"},
      {"control characters print as ?", "A\x1B@\t\n\r\x7F", "41 3F 40 3F 3F 3F 3F", "41 3F 40 3F 3F 3F 3F"},
      {"a lone accent, the euro sign, a CJK character", "\u0301€中", "3F 3F 3F", "3F 3F 3F"},
      {"a letter with a combining accent: two code points", "e\u0301", "65 3F", "65 3F"},
      {"invalid UTF-8 prints as ?", "a\xFF\xC3", "61 3F 3F", "61 3F 3F"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(encoder(c.texte, Caracteres::pc850), hex(c.pc850)) << c.nom;
    EXPECT_EQ(encoder(c.texte, Caracteres::ascii), hex(c.ascii)) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
