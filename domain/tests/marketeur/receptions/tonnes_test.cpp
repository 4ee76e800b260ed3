/*
 * Pins down how tonnes are read from typed text, validated, written back and converted to litres,
 * then how the SONAP amounts follow from those litres. Reading and validating are separate steps:
 * lireTonnes returns nothing for blank text, NAN for text that is no number, and otherwise a value
 * that tonnesValides may still refuse.
 */
#include "marketeur/receptions/tonnes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "marketeur/receptions/montants_sonap.h"
#include "referentiels/produits.h"

namespace ambrelune::marketeur {
namespace {

TEST(Tonnes, AreReadWithEitherDecimalMarkAndAnySpaceAndValidToTheKilo) {
  struct Cas {
    const char* texte;
    std::optional<double> lues;  // NAN: read, but no number
    bool valides;
  };
  const Cas cas[] = {
      {"40,25", 40.25, true},
      {"40.250", 40.25, true},
      {"40", 40, true},
      {"40,2505", 40.2505, false},
      {"1 200", 1200, true},
      {"1\u202F200,5", 1200.5, true},
      {"\u00A012 ", 12, true},
      {"0", 0, false},
      {"0,0004", 0.0004, false},
      {"abc", NAN, false},
      {"40,2,5", NAN, false},
      {"40,", NAN, false},
      {",5", NAN, false},
      {"-3", NAN, false},
      {"1e3", NAN, false},
      {"", std::nullopt, false},
      {" ", std::nullopt, false},
  };
  for (const Cas& c : cas) {
    const std::optional<double> lues = lireTonnes(c.texte);
    ASSERT_EQ(lues.has_value(), c.lues.has_value()) << c.texte;
    // NAN equals nothing, itself included, so it needs its own branch. The assertion above makes
    // it safe to dereference both optionals here.
    if (lues && std::isnan(*c.lues)) {
      EXPECT_TRUE(std::isnan(*lues)) << c.texte;
    } else if (lues) {
      EXPECT_DOUBLE_EQ(*lues, *c.lues) << c.texte;
    }
    EXPECT_EQ(tonnesValides(lues), c.valides) << c.texte;
  }
  EXPECT_FALSE(tonnesValides(INFINITY));
  EXPECT_FALSE(tonnesValides(-40));
}

TEST(Tonnes, AreWrittenWithTheirKilosOnlyWhenThereAreSome) {
  EXPECT_EQ(formaterTonnes(40.25), "40,250");
  EXPECT_EQ(formaterTonnes(40), "40");
  EXPECT_EQ(formaterTonnes(1200), "1\u202F200");
  EXPECT_EQ(formaterTonnes(49.977), "49,977");
  EXPECT_EQ(formaterTonnes(0.005), "0,005");
  EXPECT_EQ(formaterTonnes(0.0004), "0");
  EXPECT_THROW(formaterTonnes(NAN), std::range_error);
}

TEST(Tonnes, TurnIntoLitresAndBackThroughWholeKilos) {
  EXPECT_EQ(referentiels::litresDepuisTonnes(50, 1325), 66250);
  // 66,220 / 1,325 is 49.97736, rounded to the kilo.
  EXPECT_DOUBLE_EQ(tonnesDesLitres(66220, 1325), 49.977);
  EXPECT_DOUBLE_EQ(tonnesDesLitres(66250, 1325), 50);
  EXPECT_DOUBLE_EQ(tonnesDesLitres(1, 1325), 0.001);  // 0.75 kg rounds up to a kilo
  EXPECT_THROW(tonnesDesLitres(100, 0), std::range_error);
}

TEST(MontantsSonap, AreReferencesInWholeFrancsAndTheirSentencesSayTheGap) {
  // The price is divided by 100 to get francs: 50 t make 66,250 L, times 10,450 gives 692,312,500.
  EXPECT_EQ(montantProforma(50, 1325, 1045000), 692312500);
  EXPECT_EQ(montantFactureSonap(66220, 1045000), 691999000);
  // Sixty days after the invoice date; a date that does not exist gives no due date.
  EXPECT_EQ(echeanceFactureSonap("2026-11-09"), "2027-01-08");
  EXPECT_EQ(echeanceFactureSonap("2026-02-30"), std::nullopt);

  EXPECT_EQ(ecartAvecLeCalcul(692312500, 692312500), "Comme le calcul");
  EXPECT_EQ(ecartAvecLeCalcul(692400000, 692312500), "87\u202F500\u00A0GNF de plus que le calcul");
  EXPECT_EQ(ecartAvecLeCalcul(692312000, 692312500), "500\u00A0GNF de moins que le calcul");
  EXPECT_EQ(phraseEcartAvecLeValide(66250, 66250), "Exactement la quantité validée");
  EXPECT_EQ(phraseEcartAvecLeValide(66220, 66250), "30\u00A0L de moins que la quantité validée");
  EXPECT_EQ(phraseEcartAvecLeValide(67250, 66250), "1\u202F000\u00A0L de plus que la quantité validée");
}

}  // namespace
}  // namespace ambrelune::marketeur
