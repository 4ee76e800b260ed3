/*
 * Feeds sommiersVus four small tables and checks the row it builds for each sommier. Delivery
 * notes and corrections are matched by sommier_id, the ship by reception_id. Stored fields such as
 * the code come back beside the computed figures, in input order.
 */
#include "marketeur/receptions/sommiers_vus.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

TEST(SommiersVus, AddTheBalanceItsPartsAndTheShipToEachRowInOrder) {
  const Json sommiers = lignes("sommiers", R"([
    {"id": "s1", "code": "4521", "reception_id": "r1", "quantite_litres": 40000},
    {"id": "s2", "code": "4522", "reception_id": "r-absente", "quantite_litres": 10000}
  ])");
  const Json receptions = lignes("receptions", R"([{"id": "r1", "bateau": "MT Kaloum", "arrivee_le": "2026-10-02"}])");
  const Json bons = lignes("bons_livraison", R"([
    {"sommier_id": "s1", "quantite_litres": 12000, "charge_le": "2026-11-03T08:00:00Z"},
    {"sommier_id": "s1", "quantite_litres": 8000},
    {"sommier_id": "s1", "quantite_litres": 5000, "annule_le": "2026-11-04T08:00:00Z"},
    {"sommier_id": "s2", "quantite_litres": 11000}
  ])");
  const Json corrections = lignes("corrections_sommier", R"([{"sommier_id": "s1", "litres": -1000}])");

  const Json vus = sommiersVus(sommiers, receptions, bons, corrections);

  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0]["code"], "4521");
  // The cancelled 5,000 L are left out: 12,000 loaded plus 8,000 not yet loaded make the 20,000
  // taken. The correction carries its own sign, so the balance is 19,000.
  EXPECT_EQ(vus[0]["solde"], 40000 - 20000 - 1000);
  EXPECT_EQ(vus[0]["pris"], 20000);
  EXPECT_EQ(vus[0]["reserve"], 8000);
  EXPECT_EQ(vus[0]["enleve"], 12000);
  EXPECT_EQ(vus[0]["corrige"], -1000);
  EXPECT_EQ(vus[0]["bateau"], "MT Kaloum");
  EXPECT_EQ(vus[0]["arrivee_le"], "2026-10-02");
  // 10,000 L less 11,000 taken: nothing stops the result at zero.
  EXPECT_EQ(vus[1]["solde"], -1000) << "a balance below zero is shown as it is";
  EXPECT_EQ(vus[1]["bateau"], "") << "its reception is missing";
  EXPECT_TRUE(vus[1]["arrivee_le"].is_null());
}

}  // namespace
}  // namespace ambrelune::marketeur
