/*
 * Checks print offsets, held in tenths of a millimetre, along their path: typed text is parsed
 * into tenths, tenths are written back for the field, and a pair of them is put into words. The
 * parser accepts the typographic minus that the writer emits, so a written value can be read
 * again.
 */
#include "marketeur/bons/impression/decalages.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(DixiemesDepuisMm, ReadsTypedMillimetresWithAtMostOneDecimal) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> attendu;
  };
  // No value means refused, which is not the same as 0: blanks or a lone sign count as 0, while a
  // second decimal, a unit or a number too large for 64 bits is refused.
  const Cas cas[] = {
      {"2", 20},
      {"1,5", 15},
      {"1.5", 15},
      {"\u22121", -10},
      {"-2", -20},
      {" +3 ", 30},
      {"-0", 0},
      {"2,", 20},
      {"", 0},
      {"  ", 0},
      {"-", 0},
      {"\u2212", 0},
      {"1,25", std::nullopt},
      {"1,5,", std::nullopt},
      {"1.5.", std::nullopt},
      {",5", std::nullopt},
      {"- 1", std::nullopt},
      {"2 mm", std::nullopt},
      {"abc", std::nullopt},
      {"--1", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(dixiemesDepuisMm(c.texte), c.attendu) << c.texte;
  }
}

TEST(MmPourChamp, WritesTenthsAsMillimetresWithACommaAndTheTypographicMinus) {
  struct Cas {
    std::int64_t dixiemes;
    const char* nonSigne;
    const char* signe;
  };
  // Whole millimetres carry no decimal, and -4 must keep its minus although its whole part is 0.
  const Cas cas[] = {
      {20, "2", "2"}, {15, "1,5", "1,5"},       {-15, "1,5", "\u22121,5"},
      {0, "0", "0"},  {-4, "0,4", "\u22120,4"}, {-500, "50", "\u221250"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(mmPourChamp(c.dixiemes), c.nonSigne) << c.dixiemes;
    EXPECT_EQ(mmSignesPourChamp(c.dixiemes), c.signe) << c.dixiemes;
  }
}

TEST(CalageEnMots, SaysEachOffsetToTheNearestMillimetreHorizontalFirst) {
  using Mots = std::vector<std::string>;
  struct Cas {
    Decalages decalages;
    Mots attendu;
  };
  // Halves round away from zero: 15 gives 2 mm, -25 gives 3 mm. An axis at exactly 0 is left out,
  // but -4 is not zero and still gives "0 mm vers le haut".
  const Cas cas[] = {
      {{15, -4}, Mots{"2 mm à droite", "0 mm vers le haut"}},
      {{0, 0}, Mots{"Aucun décalage"}},
      {{-25, 5}, Mots{"3 mm à gauche", "1 mm vers le bas"}},
      {{0, -10}, Mots{"1 mm vers le haut"}},
      {{14, 0}, Mots{"1 mm à droite"}},
      {{-500, 500}, Mots{"50 mm à gauche", "50 mm vers le bas"}},
      {{123456, 0}, Mots{"12\u202F346 mm à droite"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(calageEnMots(c.decalages), c.attendu) << c.decalages.horizontal << ", " << c.decalages.vertical;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
