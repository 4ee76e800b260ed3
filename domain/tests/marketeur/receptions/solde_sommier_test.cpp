/*
 * Checks the balance of a sommier: its original quantity, less the litres of its notes, plus its
 * signed corrections. The fixture's rows are used to take either all notes not cancelled or just
 * the loaded ones, and to confirm that the one-pass count gives the same figures. The tests after
 * it ask the same question at the end of a past day, then whether the sommier was open that day.
 */
#include "marketeur/receptions/solde_sommier.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::ligne;
using essai::lignes;

class SoldeSommier : public ::testing::Test {
 protected:
  const Json sommier = ligne("sommiers", R"({"id": "s1", "quantite_litres": 40000})");
  // For s1, 12,000 L are loaded and 8,000 L just reserved, which makes 20,000 taken. The cancelled
  // note, the one of s2 and the one without sommier must stay out of that sum.
  const Json bons = lignes("bons_livraison", R"([
    {"sommier_id": "s1", "quantite_litres": 12000, "charge_le": "2026-11-03T08:00:00Z"},
    {"sommier_id": "s1", "quantite_litres": 8000},
    {"sommier_id": "s1", "quantite_litres": 5000, "annule_le": "2026-11-04T08:00:00Z"},
    {"sommier_id": "s2", "quantite_litres": 30000},
    {"sommier_id": null, "quantite_litres": 9000}
  ])");
  const Json corrections = lignes("corrections_sommier", R"([
    {"sommier_id": "s1", "litres": -1500}, {"sommier_id": "s1", "litres": 500}, {"sommier_id": "s2", "litres": 700}
  ])");
};

TEST_F(SoldeSommier, WithdrawsTheNotesNotCancelledAndAddsTheCorrections) {
  EXPECT_EQ(litresPris("s1", bons), 20000);
  EXPECT_EQ(litresCorriges("s1", corrections), -1000);
  EXPECT_EQ(soldeSommier(sommier, bons, corrections), 40000 - 20000 - 1000);
  EXPECT_EQ(soldeSommier(sommier, bons), 20000);
  EXPECT_EQ(reserveEtEnleve("s1", bons), (ReserveEtEnleve{8000, 12000}));
}

TEST_F(SoldeSommier, ComparedWithTheDepotOperatorWithdrawsOnlyTheRemovedLitres) {
  // A reserved note has not left the depot yet, so its 8,000 L stay in: 40,000 - 12,000 - 1,000 =
  // 27,000.
  EXPECT_EQ(soldeSommier(sommier, bons, corrections, Retrait::enleve), 40000 - 12000 - 1000);
}

TEST_F(SoldeSommier, IsReturnedBelowZeroAndZeroForASommierNothingDrawsOn) {
  const Json petit = ligne("sommiers", R"({"id": "s2", "quantite_litres": 25000})");
  // The result is -4,300: an overdrawn sommier is shown as such and not brought back to zero.
  EXPECT_EQ(soldeSommier(petit, bons, corrections), 25000 - 30000 + 700);
  EXPECT_EQ(litresPris("s9", bons), 0);
  EXPECT_EQ(reserveEtEnleve("s9", bons), ReserveEtEnleve{});
}

TEST_F(SoldeSommier, CountedForEverySommierInOnePassGivesTheSameFigures) {
  // Both tables are read once at construction, then each sommier is looked up by its id.
  const MouvementsDesSommiers mouvements(bons, corrections);
  EXPECT_EQ(mouvements.solde(sommier), soldeSommier(sommier, bons, corrections));
  EXPECT_EQ(mouvements.retraits("s2"), (ReserveEtEnleve{30000, 0}));
  EXPECT_EQ(mouvements.corriges("s2"), 700);
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

TEST(SoldeALaDate, CountsWhatTheOperatorDebitedAtTheEndOfThatDay) {
  const Json sommier = essai::ligne("sommiers", R"({"id": "s1", "quantite_litres": 40000, "ouvert_le": "2026-11-02"})");
  const Json reserve = essai::lignes("bons_livraison", R"([{"sommier_id": "s1", "quantite_litres": 16220}])");
  // The note has no loading instant, so it does not count at any date, while the current balance
  // already withdraws it: 40,000 - 16,220 = 23,780.
  EXPECT_EQ(soldeALaDate(sommier, reserve, "2026-11-09"), 40000);
  EXPECT_EQ(soldeSommier(sommier, reserve), 23780);

  const Json bons = essai::lignes("bons_livraison", R"([
    {"sommier_id": "s1", "quantite_litres": 10000, "charge_le": "2026-11-10T08:00:00Z",
     "annule_le": "2026-11-12 09:00:00+00"},
    {"sommier_id": "s1", "quantite_litres": 3000, "charge_le": "2026-11-10T23:30:00-01:00"},
    {"sommier_id": "s2", "quantite_litres": 9000, "charge_le": "2026-11-10T08:00:00Z"}
  ])");
  const Json corrections = essai::lignes("corrections_sommier", R"([
    {"sommier_id": "s1", "litres": -500, "corrige_le": "2026-11-11"},
    {"sommier_id": "s1", "litres": 200, "corrige_le": "2026-11-12"}
  ])");
  struct Cas {
    const char* jour;
    std::int64_t solde;
  };
  // Days are cut in UTC and corrections count from their own day. On the 11th: 40,000 - 10,000 -
  // 3,000 - 500 = 26,500. On the 12th the cancelled 10,000 L come back and 200 L are added:
  // 36,700.
  const Cas cas[] = {
      {"2026-11-09", 40000},
      {"2026-11-10", 30000},  // the 3 000 L loaded at 00:30 UTC on the 11th
      {"2026-11-11", 26500},  // still counted: cancelled later
      {"2026-11-12", 36700},
  };
  for (const Cas& c : cas) EXPECT_EQ(soldeALaDate(sommier, bons, c.jour, corrections), c.solde) << c.jour;
}

TEST(EstOuvertALaDate, FromItsOpeningUntilItsClosingWhileSomethingIsLeft) {
  // The opening day is included and the closing day is not; a balance of 0 is not open even
  // between the two.
  const Json ferme = essai::ligne("sommiers", R"({"ouvert_le": "2026-11-02", "ferme_le": "2026-11-08"})");
  EXPECT_FALSE(estOuvertALaDate(ferme, 100, "2026-11-01"));
  EXPECT_TRUE(estOuvertALaDate(ferme, 100, "2026-11-02"));
  EXPECT_TRUE(estOuvertALaDate(ferme, 100, "2026-11-07"));
  EXPECT_FALSE(estOuvertALaDate(ferme, 100, "2026-11-08"));
  EXPECT_FALSE(estOuvertALaDate(ferme, 0, "2026-11-05"));
}

}  // namespace
}  // namespace ambrelune::marketeur
