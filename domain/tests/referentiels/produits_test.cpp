/*
 * Checks the naming of products in French sentences and the handling of tonnes, both their
 * conversion to litres and their display. Tonnes are first rounded to whole kilos, and amounts too
 * large to stay exact are refused with a range_error.
 */
#include "referentiels/produits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace ambrelune::referentiels {
namespace {

TEST(Produits, NamesAProductAfterAQuantityWithDeOrAnElidedD) {
  struct Cas {
    const char* produitId;
    std::optional<std::string_view> nom;
    const char* attendu;
  };
  // Essence keeps its own word whatever name is given. Other products use the trimmed name in
  // lower case, or the id when it is missing or blank. The elision also covers h, y and accented
  // capitals.
  const Cas cas[] = {
      {"essence", "Super sans plomb", "d'essence"},
      {"gasoil", std::nullopt, "de gasoil"},
      {"huile", "Huile", "d'huile"},
      {"petrole", "Pétrole", "de pétrole"},
      {"ethanol", "Éthanol", "d'éthanol"},
      {"ere", "Èrable", "d'èrable"},
      {"ete", "être", "d'être"},
      {"ylang", "YLANG", "d'ylang"},
      {"jet", "  Jet A1 ", "de jet a1"},
      {"kerosene", std::nullopt, "de kerosene"},
      {"avgas", "   ", "d'avgas"},
  };
  for (const Cas& c : cas) EXPECT_EQ(duProduit(c.produitId, c.nom), c.attendu) << c.produitId;
}

TEST(Produits, NamesAProductOnItsOwnWithACapital) {
  struct Cas {
    const char* produitId;
    std::optional<std::string_view> nom;
    const char* attendu;
  };
  // Only the first letter is raised, and it may be accented: "éthanol" gives "Éthanol".
  const Cas cas[] = {
      {"essence", "super", "Essence"},
      {"gasoil", std::nullopt, "Gasoil"},
      {"ethanol", "éthanol", "Éthanol"},
      {"huile", " huile moteur ", "Huile moteur"},
      {"kerosene", std::nullopt, "Kerosene"},
      {"jet", "", "Jet"},
  };
  for (const Cas& c : cas) EXPECT_EQ(nomDuProduit(c.produitId, c.nom), c.attendu) << c.produitId;
}

TEST(Produits, LitresDepuisTonnesRoundsFromWholeKilosWithoutFloatingError) {
  struct Cas {
    double tonnes;
    std::int64_t litresParTonne, attendu;
  };
  // For 0.35 t, 350 kg times 1350 is 472500, and dividing by 1000 comes last: 472.5 rounds up to
  // 473.
  const Cas cas[] = {
      {0.35, 1350, 473},  // 472.5: a floating-point product lands just under the half
      {1, 1350, 1350},
      {0, 1350, 0},
      {2.5, 1333, 3333},  // 3332.5 rounds up
      {1234.567, 1176, 1451851},
      {0.0004, 1350, 0},  // below half a kilo
      {0.0005, 1350, 1},  // half a kilo: one kilo, 1.35 L
  };
  for (const Cas& c : cas) EXPECT_EQ(litresDepuisTonnes(c.tonnes, c.litresParTonne), c.attendu) << c.tonnes;
}

TEST(Produits, LitresDepuisTonnesRefusesTonnesOrResultsBeyondSafeIntegers) {
  // 1e13 tonnes are 1e16 kilos, beyond 2^53 - 1, about 9.007e15.
  const double cas[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e13};
  for (const double tonnes : cas) EXPECT_THROW(litresDepuisTonnes(tonnes, 1350), std::range_error) << tonnes;
  // Here the 1e13 kilos fit, but the result of 1e16 litres does not.
  EXPECT_THROW(litresDepuisTonnes(1e10, 1'000'000), std::range_error);
}

TEST(Produits, FormaterTonnesWritesKilosOnlyWhenThereAreSome) {
  struct Cas {
    double tonnes;
    const char* attendu;
  };
  // Kilos take three digits or none: 40.005 gives "40,005", while 0.0004 rounds to no kilo and
  // gives "0".
  const Cas cas[] = {
      {40, "40"},
      {40.25, "40,250"},
      {40.005, "40,005"},
      {1200, "1\u202F200"},
      {0.0004, "0"},  // below half a kilo
      {0.25, "0,250"},
      {-0.25, "\u22120,250"},
  };
  for (const Cas& c : cas) EXPECT_EQ(formaterTonnes(c.tonnes), c.attendu) << c.tonnes;
  for (const double tonnes : {std::nan(""), std::numeric_limits<double>::infinity(), 1e13}) {
    EXPECT_THROW(formaterTonnes(tonnes), std::range_error) << tonnes;
  }
}

}  // namespace
}  // namespace ambrelune::referentiels
