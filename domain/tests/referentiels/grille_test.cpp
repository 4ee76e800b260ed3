/*
 * Checks where a destination's tariff stands against the equalisation, how the gap is signed and
 * written, and how an agreed price compares with the retailer's. Amounts are whole hundredths.
 */
#include "referentiels/grille.h"

#include <gtest/gtest.h>

namespace ambrelune::referentiels {
namespace {

TEST(Grille, PlacesATariffAgainstTheEqualisationWithItsSignedGap) {
  struct Cas {
    const char* nom;
    std::int64_t tarif, perequation;
    ZoneDeLaGrille zone;
    std::int64_t marge;
    const char* ecart;
  };
  // The margin is equalisation minus tariff: 99000 - 53023 = 45977, written "+459,77". A tariff of
  // zero or less is missing although its margin is positive, so the zone cannot be deduced from
  // the margin.
  const Cas cas[] = {
      {"below", 53023, 99000, ZoneDeLaGrille::bonne, 45977, "+459,77"},
      {"equal is out", 99000, 99000, ZoneDeLaGrille::hors, 0, "0"},
      {"above", 158235, 99000, ZoneDeLaGrille::hors, -59235, "\u2212592,35"},
      {"zero is missing, not free", 0, 99000, ZoneDeLaGrille::manquant, 99000, "+990"},
      {"negative is missing", -100, 99000, ZoneDeLaGrille::manquant, 99100, "+991"},
      {"thousands", 100, 120100, ZoneDeLaGrille::bonne, 120000, "+1\u202F200"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(zoneDeLaDestination(c.tarif, c.perequation), c.zone) << c.nom;
    // The two amounts come in the opposite order to the call above, and the compiler cannot tell
    // them apart.
    EXPECT_EQ(margeDePerequation(c.perequation, c.tarif), c.marge) << c.nom;
    EXPECT_EQ(formaterEcartParLitre(c.marge), c.ecart) << c.nom;
  }
  EXPECT_EQ(nomDe(ZoneDeLaGrille::bonne), "bonne");
  EXPECT_EQ(nomDe(ZoneDeLaGrille::hors), "hors");
  EXPECT_EQ(nomDe(ZoneDeLaGrille::manquant), "manquant");
}

TEST(Grille, ComparesAnAgreedPriceToTheRetailersWithAPositiveGap) {
  struct Cas {
    std::int64_t convenu, detaillant;
    const char* sens;
    std::int64_t ecart;
  };
  // The gap carries no sign: 1150000 against 1170000 gives 20000, and "moins" alone tells the
  // direction.
  const Cas cas[] = {
      {1150000, 1170000, "moins", 20000},
      {1170000, 1170000, "meme", 0},
      {1175050, 1170000, "plus", 5050},
  };
  for (const Cas& c : cas) {
    const auto comparaison = comparerAuPrixDuDetaillant(c.convenu, c.detaillant);
    EXPECT_EQ(nomDe(comparaison.sens), c.sens) << c.convenu;
    EXPECT_EQ(comparaison.ecart, c.ecart) << c.convenu;
  }
}

}  // namespace
}  // namespace ambrelune::referentiels
