/*
 * Checks the reading of typed amounts into whole hundredths and the writing of a field's text that
 * reads back to the same value.
 */
#include "referentiels/par_litre.h"

#include <gtest/gtest.h>

namespace ambrelune::referentiels {
namespace {

TEST(ParLitre, ReadsTypedAmountsWithSpacesAndEitherDecimalMark) {
  struct Cas {
    const char* nom;
    const char* texte;
    std::optional<std::int64_t> attendu;
  };
  // A single decimal counts as tenths, so "10450,5" is 1045050. The limit of twelve applies to the
  // digits typed before the mark, not to the value: "000000000001" reads as 100, and one more zero
  // in front is refused.
  const Cas cas[] = {
      {"spaces between thousands", "10 450", 1045000},
      {"a price typed with its centimes", "11 600,50", 1160050},
      {"comma and one decimal", "10450,5", 1045050},
      {"point and two decimals", "9 894.38", 989438},
      {"no-break spaces", "10\u00A0450\u202F,50", 1045050},
      {"blanks around", "  7 \t", 700},
      {"zero", "0", 0},
      {"twelve whole digits", "999999999999,99", 99999999999999},
      {"leading zeros count as digits", "000000000001", 100},
      {"sign", "-5", std::nullopt},
      {"minus zero", "-0", std::nullopt},
      {"plus sign", "+5", std::nullopt},
      {"three decimals", "1,234", std::nullopt},
      {"three decimals after thousands", "11 600,505", std::nullopt},
      {"words", "abc", std::nullopt},
      {"thirteen whole digits", "1000000000000", std::nullopt},
      {"thirteen digits with leading zero", "0000000000001", std::nullopt},
      {"a second comma", "1,2,3", std::nullopt},
      {"decimal mark alone at the end", "5,", std::nullopt},
      {"no whole part", ",5", std::nullopt},
      {"letters", "12 F", std::nullopt},
      {"empty", "", std::nullopt},
      {"blank", " \u00A0", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(parLitreDepuisTexte(c.texte), c.attendu) << c.nom;
}

TEST(ParLitre, SaysHowAnAmountIsWritten) {
  EXPECT_EQ(parLitreIllisible("Le tarif"), "Le tarif s'écrit en chiffres, avec deux décimales au plus.");
}

TEST(ParLitre, WritesAFieldsTextThatReadsBackTheSame) {
  // 5 checks the padding: written "0,5" it would read back as 50.
  for (const std::int64_t centimes : {0LL, 5LL, 950LL, 1045000LL, 1045050LL, 99999999999999LL}) {
    const std::string texte = parLitreEnTexte(centimes);
    // C2 and E2 are the first UTF-8 bytes of U+00A0 and U+202F, so the text holds no thousands
    // separator of either kind.
    EXPECT_EQ(texte.find_first_of(" \xC2\xE2"), std::string::npos) << texte;
    EXPECT_EQ(parLitreDepuisTexte(texte), centimes) << texte;
  }
  EXPECT_EQ(parLitreEnTexte(1045000), "10450");
  EXPECT_EQ(parLitreEnTexte(1045050), "10450,50");
  // Reading refuses signs, so a negative amount would have no text that reads back.
  EXPECT_THROW(parLitreEnTexte(-1), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::referentiels
