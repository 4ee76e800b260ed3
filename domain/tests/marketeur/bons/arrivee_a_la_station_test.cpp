/*
 * Checks the reading of a shortage typed in litres, then what an arrival does with it: refuse it,
 * withhold it or take it as settled on the spot. verifierArrivee receives the raw text, so its
 * cases cover reading and limits together.
 */
#include "marketeur/bons/arrivee_a_la_station.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(LitresDepuisTexte, ReadsWholeLitresWithAnyBlanks) {
  struct Cas {
    const char* texte;
    std::optional<std::int64_t> litres;
  };
  // Blank text reads as 0, whereas a sign, a comma or a letter gives no value. The limit is 2^53 -
  // 1: that number passes and the next one is refused.
  const Cas cas[] = {
      {"", 0},
      {"  ", 0},
      {"1 200", 1200},
      {"1\u00A0200", 1200},
      {"1\u202F200\t", 1200},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {"1,5", std::nullopt},
      {"9007199254740991", 9007199254740991},
      {"9007199254740992", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(litresDepuisTexte(c.texte), c.litres) << c.texte;
}

TEST(VerifierArrivee, RetainsTheShortageUnlessSettledOnTheSpot) {
  const auto retenu = verifierArrivee(30000, "1 200", false);
  ASSERT_TRUE(retenu.ok());
  EXPECT_EQ(retenu.valeur().manquant, 1200);
  EXPECT_EQ(retenu.valeur().contrePlein, 1200);
  EXPECT_FALSE(retenu.valeur().regleSurPlace);

  // Settled on the spot, the shortage of 1200 leaves nothing to withhold.
  const auto regle = verifierArrivee(30000, "1 200", true);
  EXPECT_EQ(regle.valeur().contrePlein, 0);
  EXPECT_TRUE(regle.valeur().regleSurPlace);
  EXPECT_EQ(verifierArrivee(30000, "", false).valeur().manquant, 0);
  // The quantity loaded is itself allowed as a shortage; one litre more, 30 001, is refused.
  EXPECT_EQ(verifierArrivee(30000, "30000", false).valeur().manquant, 30000);

  const auto illisible = verifierArrivee(30000, "12a", false);
  ASSERT_FALSE(illisible.ok());
  EXPECT_EQ(illisible.refus().code, "quantite_invalide");
  EXPECT_EQ(illisible.refus().message, "Écrivez le manquant en litres, avec des chiffres seulement.");
  EXPECT_EQ(illisible.refus().champ, "manquant");
  const auto tropGrand = verifierArrivee(30000, "30 001", false);
  EXPECT_EQ(tropGrand.refus().code, "manquant_trop_grand");
  EXPECT_EQ(tropGrand.refus().message, "Le manquant ne peut pas dépasser ce qui a été chargé au dépôt.");
  EXPECT_EQ(tropGrand.refus().champ, "manquant");

  EXPECT_EQ(troveALaStation(30000, 1200), 28800);
}

}  // namespace
}  // namespace ambrelune::marketeur
