/*
 * Follows lots from the queue to the server's answer. prochaineRemontee prepares the oldest lot
 * without removing it, and remonteeRepondue takes it out only when the reply holds a decision.
 */
#include <gtest/gtest.h>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

using essai::put;

TEST(Remontee, SendsTheOldestLotAndTakesItOutOnlyOnceTheServerDecided) {
  Base base(essai::fichierDEssai(), essai::rejouerPourEssai);
  EXPECT_EQ(base.prochaineRemontee(true), std::nullopt);
  // This note's year and number are what "dernierBon" carries when the argument is true; with
  // false it is null.
  base.ecrire({put("bons_livraison", "b1", {{"annee", 2026}, {"numero", 37}})}, essai::contexteDEssai());
  base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}})}, essai::contexteDEssai());

  const auto premiere = base.prochaineRemontee(true);
  ASSERT_TRUE(premiere);
  EXPECT_EQ(premiere->lot.lot, 1);
  EXPECT_EQ(premiere->lot.saisiLe, "2026-03-02T08:00:00.000Z");
  EXPECT_EQ(premiere->corps["lots"][0]["id"], "1");
  EXPECT_EQ(premiere->corps["dernierBon"], Json::parse(R"({"annee": 2026, "numero": 37})"));
  EXPECT_TRUE(base.prochaineRemontee(false)->corps["dernierBon"].is_null());

  // No decision gives nullopt and changes nothing, so the same lot is offered again.
  for (const char* autreChose : {"{}", "", R"({"resultats":[]})", "<html>"}) {
    EXPECT_EQ(base.remonteeRepondue(1, autreChose), std::nullopt) << autreChose;
  }
  EXPECT_EQ(base.prochaineRemontee(true)->lot.lot, 1) << "an answer that is not a decision keeps the lot";

  EXPECT_EQ(base.remonteeRepondue(1, R"({"resultats":[{"accepte":true}]})"), true);
  EXPECT_EQ(base.prochaineRemontee(true)->lot.lot, 2);
  // A refusal is a decision too: the lot leaves the queue just as an accepted one does.
  EXPECT_EQ(base.remonteeRepondue(2, R"({"resultats":[{"accepte":false}]})"), false);
  EXPECT_EQ(base.prochaineRemontee(true), std::nullopt);
  EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM saisies_locales"), 0);
}

}  // namespace
}  // namespace ambrelune::localdb
