/*
 * Checks how a plan picks the sommier to cite for what remains of an order. sommiersDuProduit
 * narrows rows to the open ones of a product with a balance, planDeService measures the candidates
 * against the remainder, and a predicate tells which are in gap: these still count in the totals
 * but are not cited as the example. The main test runs one table through one loop, so a further
 * case needs just a row.
 */
#include "marketeur/commandes/plan_de_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

Json sommiers(const char* liste) { return Json::parse(liste); }

// Null becomes "", which lets the table write "no sommier" as an empty string.
std::string idOuRien(const Json& sommier) { return sommier.is_null() ? "" : sommier["id"].get<std::string>(); }

// The lambda holds its own copy of the ids, since the parameter is gone once the function returns.
// An empty list puts no sommier in gap.
EnEcart enEcartSi(std::vector<std::string> ids) {
  return [ids](const Json& s) { return std::find(ids.begin(), ids.end(), s["id"]) != ids.end(); };
}

TEST(SommiersDuProduit, AreTheOpenSommiersOfTheProductWithABalance) {
  const Json tous = sommiers(R"([
    {"id": "a", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "ferme_le": null, "solde": 1000},
    {"id": "b", "produit_id": "essence", "ouvert_le": "2026-11-01", "ferme_le": null, "solde": 1000},
    {"id": "c", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "ferme_le": "2026-11-08", "solde": 1000},
    {"id": "d", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "ferme_le": null, "solde": 0},
    {"id": "e", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "ferme_le": "", "solde": -300}
  ])");
  // "a" alone passes: b is another product, c is closed, d has nothing left and e is below zero.
  const Json candidats = sommiersDuProduit(tous, "gasoil");
  ASSERT_EQ(candidats.size(), 1u);
  EXPECT_EQ(candidats[0]["id"], "a");
  EXPECT_TRUE(couvre(tous[0], 1000));
  EXPECT_FALSE(couvre(tous[0], 1001));
  // The result is the smaller of balance and request, with zero as its floor: 1000 against 30000
  // gives 1000, and a balance of -300 gives 0.
  EXPECT_EQ(litresPossibles(tous[0], 30000), 1000);
  EXPECT_EQ(litresPossibles(tous[0], 400), 400);
  EXPECT_EQ(litresPossibles(tous[4], 400), 0);
}

TEST(PlanDeService, CitesTheSmallestSufficientBalanceAndNeverASommierInGap) {
  struct Cas {
    const char* nom;
    std::int64_t reste;
    const char* sommiers;
    std::vector<std::string> enEcart;
    // False for a remainder of zero, although a sommier is still cited as the example.
    bool unSeulBonSuffit;
    // The smallest balance that covers the remainder: 12 000 rather than 50 000 for 10 000 L. If
    // none covers, the largest one. At equal balance the older opening wins, and sommiers in gap
    // are passed over, so it can stay null.
    const char* exemple;
    // Filled when a sommier in gap would cover the remainder and no other does. For 30 000 L, the
    // 50 000 in gap is reported beside a balance of 20 000 but not beside one of 32 000.
    const char* suffitEnEcart;
    // This figure and the total include the sommiers in gap: the first row has 50 000 as its
    // largest and 32 000 + 32 000 + 50 000 = 114 000 in all.
    std::int64_t plusGrandSolde;
    std::int64_t totalDisponible;
  };
  const Cas cas[] = {
      {"the older of two equal balances",
       30000,
       R"([
         {"id": "nov10", "produit_id": "gasoil", "ouvert_le": "2026-11-10", "solde": 32000},
         {"id": "nov02", "produit_id": "gasoil", "ouvert_le": "2026-11-02", "solde": 32000},
         {"id": "gap", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 50000}])",
       {"gap"},
       true,
       "nov02",
       "",
       50000,
       114000},
      {"only the sommier in gap would cover it",
       30000,
       R"([
         {"id": "gap", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 50000},
         {"id": "small", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "solde": 20000}])",
       {"gap"},
       false,
       "small",
       "gap",
       50000,
       70000},
      {"the smallest balance that covers",
       10000,
       R"([
         {"id": "big", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 50000},
         {"id": "fit", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "solde": 12000},
         {"id": "short", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "solde": 9000}])",
       {},
       true,
       "fit",
       "",
       50000,
       71000},
      {"none covers: the largest proposable, the older at equal balance",
       60000,
       R"([
         {"id": "new", "produit_id": "gasoil", "ouvert_le": "2026-11-05", "solde": 20000},
         {"id": "old", "produit_id": "gasoil", "ouvert_le": "2026-11-01", "solde": 20000},
         {"id": "gap", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 25000}])",
       {"gap"},
       false,
       "old",
       "",
       25000,
       65000},
      {"every candidate in gap",
       60000,
       R"([
         {"id": "gap", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 25000}])",
       {"gap"},
       false,
       "",
       "",
       25000,
       25000},
      {"no candidate",
       5000,
       R"([
         {"id": "petrol", "produit_id": "essence", "ouvert_le": "2026-10-01", "solde": 25000}])",
       {},
       false,
       "",
       "",
       0,
       0},
      {"nothing left to serve",
       0,
       R"([
         {"id": "a", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 25000}])",
       {},
       false,
       "a",
       "",
       25000,
       25000},
  };
  for (const Cas& c : cas) {
    const PlanDeService plan = planDeService(c.reste, sommiers(c.sommiers), "gasoil", enEcartSi(c.enEcart));
    EXPECT_EQ(plan.reste, c.reste) << c.nom;
    EXPECT_EQ(plan.unSeulBonSuffit, c.unSeulBonSuffit) << c.nom;
    EXPECT_EQ(idOuRien(plan.exemple), c.exemple) << c.nom;
    EXPECT_EQ(idOuRien(plan.suffitEnEcart), c.suffitEnEcart) << c.nom;
    EXPECT_EQ(plan.plusGrandSolde, c.plusGrandSolde) << c.nom;
    EXPECT_EQ(plan.totalDisponible, c.totalDisponible) << c.nom;
  }
}

// The gap predicate is optional; left out, no sommier is held back.
TEST(PlanDeService, WithoutAGapTestProposesEverySommier) {
  const PlanDeService plan = planDeService(30000, sommiers(R"([
    {"id": "a", "produit_id": "gasoil", "ouvert_le": "2026-10-01", "solde": 50000}])"),
                                           "gasoil");
  EXPECT_TRUE(plan.unSeulBonSuffit);
  EXPECT_EQ(plan.sommiers.size(), 1u);
}

}  // namespace
}  // namespace ambrelune::marketeur
