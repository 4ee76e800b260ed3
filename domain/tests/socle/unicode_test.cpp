/*
 * Checks the text primitives that work on code points rather than bytes: decoding and encoding
 * UTF-8, character classes, canonical decomposition, change of case, trimming and splitting. The
 * expected values cover characters whose result is longer than their source, and input that is not
 * valid UTF-8.
 */
#include "socle/unicode.h"

#include <gtest/gtest.h>

namespace ambrelune::socle::unicode {
namespace {

TEST(Unicode, DecodesUtf8AndReadsEveryInvalidByteAsAReplacement) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::u32string points;
  };
  // One invalid byte gives one U+FFFD, not one per sequence: the three bytes of an encoded
  // surrogate give three. Two literals are split after the escape because a hexadecimal escape
  // takes every hex digit that follows, and "a" and "b" are hex digits.
  const Cas cas[] = {
      {"ascii and accents", "aé€𝄞", U"aé€𝄞"},
      {"stray continuation byte",
       "a\x80"
       "b",
       U"a\uFFFDb"},
      {"cut sequence at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead byte then ascii",
       "\xC3"
       "a",
       U"\uFFFDa"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(decoder(c.texte), c.points) << c.nom;
  }
  EXPECT_EQ(encoder(U"aé€𝄞"), "aé€𝄞");
  // Counts code points: the four characters take 1, 2, 3 and 4 bytes, so a byte count would give
  // 10.
  EXPECT_EQ(longueur("aé€𝄞"), 4u);
  EXPECT_EQ(debut("éèêë", 2), "éè");
  EXPECT_EQ(debut("é", 5), "é");
}

TEST(Unicode, ClassifiesLettersDigitsMarksAndWhiteSpace) {
  // A range-for over a string literal also visits its terminating zero, hence the c == 0 escape in
  // these loops.
  for (char32_t c : U"aZéŒßσж中ǅ") EXPECT_TRUE(c == 0 || estLettre(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : U"09٣²") EXPECT_TRUE(c == 0 || estChiffre(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : U" \t\n\u00A0\u202F\u3000") EXPECT_TRUE(c == 0 || estBlanc(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : U"\u0301\u0327\u20DD") EXPECT_TRUE(c == 0 || estMarque(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : U"-'’/€·") {
    EXPECT_FALSE(estLettre(c) || estChiffre(c) || estBlanc(c) || estMarque(c)) << static_cast<std::uint32_t>(c);
  }
  EXPECT_TRUE(estCapitale(U'É'));
  // The titlecase digraph counts as a capital although it is not an upper-case letter.
  EXPECT_TRUE(estCapitale(U'ǅ'));
  EXPECT_FALSE(estCapitale(U'é'));
}

TEST(Unicode, DecomposesCanonicallyIncludingHangul) {
  struct Cas {
    char32_t c;
    std::u32string attendu;
  };
  // Hangul is computed: U+D55C is 10588 places after U+AC00, which is 18 × 588 + 0 × 28 + 4, hence
  // U+1112, U+1161 and U+11AB. U+AC00 itself has no final consonant and gives two code points.
  const Cas cas[] = {
      {U'é', U"e\u0301"},
      {U'Ç', U"C\u0327"},
      {U'ǖ', U"u\u0308\u0304"},  // twice decomposed
      {U'ờ', U"o\u031B\u0300"},
      {U'한', U"\u1112\u1161\u11AB"},
      {U'가', U"\u1100\u1161"},
      {U'œ', U"œ"},
      {U'ﬁ', U"ﬁ"},
      {U'a', U"a"},  // compatibility forms stay
  };
  for (const Cas& c : cas) {
    std::u32string sortie;
    decomposer(c.c, sortie);
    EXPECT_EQ(sortie, c.attendu) << static_cast<std::uint32_t>(c.c);
  }
}

TEST(Unicode, ChangesCaseWithFullMappings) {
  struct Cas {
    const char* texte;
    const char* majuscules;
    const char* minuscules;
  };
  const Cas cas[] = {
      {"Élise à l'œuvre", "ÉLISE À L'ŒUVRE", "élise à l'œuvre"},
      {"straße", "STRASSE", "straße"},
      {"ﬁn", "FIN", "ﬁn"},
      {"İ", "İ", "i\u0307"},
      {"ǅ", "Ǆ", "ǆ"},
      {"ΣΊΣΥΦΟΣ", "ΣΊΣΥΦΟΣ", "σίσυφοσ"},  // no contextual final sigma
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(enMajuscules(c.texte), c.majuscules) << c.texte;
    EXPECT_EQ(enMinuscules(c.texte), c.minuscules) << c.texte;
  }
  EXPECT_EQ(avecMajusculeInitiale("août 2026"), "Août 2026");
  // The first character alone is mapped, in full, so "ß" gives two capitals and the "a" after it
  // stays as it was.
  EXPECT_EQ(avecMajusculeInitiale("ßa"), "SSa");
  EXPECT_EQ(avecMajusculeInitiale(""), "");
  EXPECT_EQ(enMinuscule("Écart de Kindia"), "écart de Kindia");
  EXPECT_EQ(enMinuscule(""), "");
}

TEST(Unicode, TrimsAndSplitsOnAnyWhiteSpace) {
  EXPECT_EQ(rogner("\u00A0 \tCoyah centre\u202F\n"), "Coyah centre");
  EXPECT_EQ(rogner(" \u3000 "), "");
  // A run of blanks, no-break space included, separates once; blanks at the ends yield no empty
  // word.
  EXPECT_EQ(mots("  Station\u00A0de\t\tCoyah "), (std::vector<std::string_view>{"Station", "de", "Coyah"}));
  EXPECT_TRUE(mots(" \n ").empty());
}

}  // namespace
}  // namespace ambrelune::socle::unicode
