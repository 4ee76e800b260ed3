#include "socle/valeurs.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(Valeurs, AnIntegerIsANumberThatIsASafeInteger) {
  struct Cas {
    const char* nom;
    Json valeur;
    std::optional<std::int64_t> entier;
  };
  const Cas cas[] = {
      {"integer", 42, 42},
      {"negative", -7, -7},
      {"integral real", 3.0, 3},
      {"largest safe", 9007199254740991LL, 9007199254740991LL},
      {"smallest safe", -9007199254740991LL, -9007199254740991LL},
      {"beyond", 9007199254740992LL, std::nullopt},
      {"beyond, negative", -9007199254740992LL, std::nullopt},
      {"beyond, unsigned", 18446744073709551615ULL, std::nullopt},
      {"beyond, real", 1e300, std::nullopt},
      {"fraction", 1.5, std::nullopt},
      {"boolean", true, std::nullopt},
      {"text", "3", std::nullopt},
      {"null", nullptr, std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(entierSur(c.valeur), c.entier) << c.nom;
}

TEST(Valeurs, RowsReadAbsentAsNullAndYesAsTrueOrOne) {
  const Json ligne = {{"actif", 1}, {"ferme", false}, {"nom", ""}, {"ville", "Kindia"}};
  EXPECT_TRUE(valeurDe(ligne, "manque").is_null());
  EXPECT_TRUE(valeurDe(Json(), "nom").is_null());
  EXPECT_TRUE(estVrai(valeurDe(ligne, "actif")));
  EXPECT_TRUE(estVrai(true));
  EXPECT_TRUE(estVrai(1.0));
  EXPECT_FALSE(estVrai(valeurDe(ligne, "ferme")));
  EXPECT_FALSE(estVrai("1"));
  EXPECT_FALSE(estVrai(2));
  EXPECT_FALSE(estRenseigne(valeurDe(ligne, "nom")));
  EXPECT_FALSE(estRenseigne(valeurDe(ligne, "manque")));
  EXPECT_TRUE(estRenseigne(valeurDe(ligne, "ville")));
  EXPECT_TRUE(estRenseigne(0));
}

}  // namespace
}  // namespace ambrelune::socle
