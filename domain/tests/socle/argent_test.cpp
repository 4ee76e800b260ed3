/*
 * Checks the integer arithmetic of money and the reading of typed amounts. Prices per litre are in
 * centimes and totals in whole francs, so montantFrancs multiplies, divides by 100 and rounds with
 * the halves going away from zero. Integers must stay within ±(2^53 - 1), the range a double holds
 * exactly: arithmetic past it throws, while text that cannot be read gives nullopt. The last test
 * sorts cancelled rows from current ones.
 */
#include "socle/argent.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(Argent, DiviserArrondiRoundsHalvesAwayFromZero) {
  struct Cas {
    std::int64_t numerateur, diviseur, attendu;
  };
  // The negative halves matter: -150 / 100 is -1.5 and must give -2, where adding a half and
  // rounding down would give -1. ENTIER_SUR_MAX / 2 ends in 495.5 and goes up to 496.
  const Cas cas[] = {
      {149, 100, 1},
      {150, 100, 2},
      {250, 100, 3},
      {-150, 100, -2},
      {-250, 100, -3},
      {-149, 100, -1},
      {0, 7, 0},
      {7, 7, 1},
      {10, 4, 3},
      {-10, 4, -3},
      {9, 4, 2},
      {-9, 4, -2},
      {ENTIER_SUR_MAX, 1, ENTIER_SUR_MAX},
      {ENTIER_SUR_MAX, 2, 4503599627370496},
      {-ENTIER_SUR_MAX, 2, -4503599627370496},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(diviserArrondi(c.numerateur, c.diviseur), c.attendu) << c.numerateur << " / " << c.diviseur;
  }
}

TEST(Argent, DiviserArrondiRefusesUnsafeOperandsAndDivisorsNotAboveZeroWithItsSentence) {
  struct Cas {
    const char* nom;
    std::int64_t numerateur, diviseur;
  };
  // Both bounds are tried one step outside. The smallest int64 is there because its absolute value
  // does not fit in an int64.
  const Cas cas[] = {
      {"divisor 0", 1, 0},
      {"negative divisor", 1, -100},
      {"numerator past 2^53 - 1", ENTIER_SUR_MAX + 1, 100},
      {"numerator below -(2^53 - 1)", -ENTIER_SUR_MAX - 1, 100},
      {"divisor past 2^53 - 1", 1, ENTIER_SUR_MAX + 1},
      {"smallest int64", std::numeric_limits<std::int64_t>::min(), 3},
  };
  for (const Cas& c : cas) {
    try {
      diviserArrondi(c.numerateur, c.diviseur);
      // Reached only when nothing was thrown. An exception of another type passes the catch below
      // and fails the test as well.
      ADD_FAILURE() << c.nom;
    } catch (const std::range_error& e) {
      EXPECT_STREQ(e.what(), "diviserArrondi attend deux entiers sûrs et un diviseur positif") << c.nom;
    }
  }
}

TEST(Argent, MontantFrancsRoundsLitresTimesCentimesToTheFranc) {
  EXPECT_EQ(montantFrancs(1, 9023), 90);
  EXPECT_EQ(montantFrancs(33000, 9023), 2977590);
  EXPECT_EQ(montantFrancs(1, 9050), 91);
  EXPECT_EQ(montantFrancs(-1, 9050), -91);
  EXPECT_EQ(montantFrancs(3, -1250), -38);  // −37.5 → −38
  // The product is exact, even past 2^63: only its value decides, against the range of diviserArrondi.
  EXPECT_EQ(montantFrancs(90071992547, 100000), 90071992547000);
  // This product is close to 2^106, so it cannot be formed in 64 bits before its range is checked.
  EXPECT_THROW(montantFrancs(ENTIER_SUR_MAX, ENTIER_SUR_MAX), std::range_error);
  // One litre more than above: 90071992548 × 100000 is 9007199254800000, past 9007199254740991,
  // whereas 9007199254700000 still fits.
  EXPECT_THROW(montantFrancs(90071992548, 100000), std::range_error);
}

TEST(Argent, CentimesDepuisTexteReadsTypedPerLitreAmounts) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> attendu;
  };
  // A single decimal counts tenths, so "90.2" is 9020. A third decimal is refused and not rounded.
  // Spaces, including U+00A0 and U+202F, may group digits or surround the number, but only the
  // ASCII hyphen is a minus sign. The largest text accepted gives exactly ENTIER_SUR_MAX, and one
  // centime more gives nullopt.
  const Cas cas[] = {
      {"90,23", 9023},
      {"90.2", 9020},
      {"90,05", 9005},
      {"1 142,35", 114235},
      {"1\u202F142,35", 114235},
      {"\u00A01\u00A0142.35\t", 114235},
      {"550", 55000},
      {"-5", -500},
      {"-0,5", -50},
      {"007", 700},
      {"90071992547409,91", ENTIER_SUR_MAX},
      {"90,235", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {",5", std::nullopt},
      {"5,", std::nullopt},
      {"5,,5", std::nullopt},
      {"1,2.3", std::nullopt},
      {"+5", std::nullopt},
      {"\u22125", std::nullopt},
      {"5e2", std::nullopt},
      {"٣", std::nullopt},  // digits are ASCII
      {"90071992547409,92", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(centimesDepuisTexte(c.texte), c.attendu) << "« " << c.texte << " »";
}

TEST(Argent, EntierDepuisTexteReadsDigitsOnly) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> attendu;
  };
  // No scaling here: "25 000" is 25000. "3.0" is refused although its value is whole, and so is a
  // minus sign.
  const Cas cas[] = {
      {"25 000", 25000},
      {"25\u202F000", 25000},
      {" 0 ", 0},
      {"9007199254740991", ENTIER_SUR_MAX},
      {"9007199254740992", std::nullopt},
      {"-3", std::nullopt},
      {"3,5", std::nullopt},
      {"3.0", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(entierDepuisTexte(c.texte), c.attendu) << "« " << c.texte << " »";
}

// A missing, null or empty annule_le means not cancelled. A day alone cancels as well as a full
// instant does.
TEST(Argent, EnCoursKeepsOnlyTheRowsNotCancelled) {
  const Json lignes = Json::parse(R"([
    {"id": "a"},
    {"id": "b", "annule_le": null},
    {"id": "c", "annule_le": ""},
    {"id": "d", "annule_le": "2026-11-09T10:00:00Z"},
    {"id": "e", "annule_le": "2026-11-10"}
  ])");
  EXPECT_EQ(enCours(lignes),
            Json::parse(R"([{"id": "a"}, {"id": "b", "annule_le": null}, {"id": "c", "annule_le": ""}])"));
  EXPECT_EQ(enCours(Json::array()), Json::array());
}

}  // namespace
}  // namespace ambrelune::socle
