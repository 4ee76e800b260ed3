/*
 * Checks a note's amounts, each litres times a unit price divided by 100, and the good-zone flag
 * that comes with them.
 */
#include "marketeur/bons/chiffres_du_bon.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(ChiffresDuBon, ComputesEveryAmountAtTheFrozenPricesRoundedHalfAwayFromZero) {
  struct Cas {
    const char* nom;
    std::int64_t litres;
    PrixDuBon prix;
    ChiffresDuBon attendu;
  };
  // The third amount is (equalisation - tariff) x litres / 100: (55000 - 30000) x 30000 / 100 =
  // 7500000. On 1 litre, 100 - 150 gives -0.5, rounded to -1. A good zone needs a nonzero tariff
  // below the equalisation.
  const Cas cas[] = {
      {"a good zone", 30000, {1170000, 30000, 55000}, {351000000, 9000000, 7500000, true}},
      {"a tariff of 0 is no good zone", 30000, {1170000, 0, 55000}, {351000000, 0, 16500000, false}},
      {"beyond the equalisation: negative", 30000, {1170000, 60000, 55000}, {351000000, 18000000, -1500000, false}},
      {"at the equalisation: not a good zone", 100, {1170000, 55000, 55000}, {1170000, 55000, 0, false}},
      {"halves rounded away from zero", 1, {9050, 150, 100}, {91, 2, -1, false}},
      {"below a half", 1, {9049, 149, 0}, {90, 1, -1, false}},
  };
  for (const Cas& c : cas) EXPECT_EQ(chiffresDuBon(c.litres, c.prix), c.attendu) << c.nom;
}

}  // namespace
}  // namespace ambrelune::marketeur
