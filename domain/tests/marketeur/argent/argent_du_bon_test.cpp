/*
 * Checks the money of one delivery: what it sells for, costs, pays in transport and receives in
 * equalisation, and how prices, simulations and labels are derived around it. Prices and tariffs
 * per litre are in hundredths, so each amount is litres times price divided by 100. The simulation
 * gives the equalisation side alone, without sale or purchase.
 */
#include "marketeur/argent/argent_du_bon.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::bon;
using essai::lignes;

// Transport is 40000 x 114235 / 100 = 45694000 and the equalisation due 22000000, so the balance
// is -23694000. The result adds that balance to sale minus purchase: 22200000 - 23694000 =
// -1494000.
TEST(OperationDeLivraison, GivesTheEqualisationBalanceAndTheResult) {
  const OperationArgent o = operationDeLivraison(40000, {1170000, 1114500, 114235, 55000});
  EXPECT_EQ(o.transport, 45694000);
  EXPECT_EQ(o.due, 22000000);
  EXPECT_EQ(o.perequation, -23694000);
  EXPECT_FALSE(o.bonneZone);
  EXPECT_EQ(o.vente, 468000000);
  EXPECT_EQ(o.achat, 445800000);
  EXPECT_EQ(o.resultat, 468000000 - 445800000 - 23694000);
  // A tariff of 0 is not a good zone, although the equalisation would exceed it; 40000 against
  // 55000 is one.
  EXPECT_FALSE(operationDeLivraison(40000, {0, 0, 0, 55000}).bonneZone);
  EXPECT_TRUE(operationDeLivraison(40000, {0, 0, 40000, 55000}).bonneZone);
  // The note brings everything but the purchase price, which is passed beside it.
  EXPECT_EQ(operationDuBon(bon(R"({"quantite_litres":40000,"prix_vente":1170000,"tarif_destination":114235,
                                   "perequation":55000})"),
                           1114500),
            o);
}

TEST(PrixDAchatDeLaStructure, TakesTheDistributorsMarginOffTheRetailPrice) {
  EXPECT_EQ(prixDAchatDeLaStructure({{"prix_vente_detaillant", 1170000}, {"marge_distributeur", 55500}}), 1114500);
  EXPECT_EQ(prixDAchatDeLaStructure(nullptr), 0);
  // Unsorted on purpose: the latest structure already in force must win, its first day included,
  // and c, of another product, must not. Before the first one there is none.
  const Json structures = lignes("structures_prix", R"([
      {"id":"a","regime_id":"r","produit_id":"essence","en_vigueur_le":"2026-09-01","prix_vente_detaillant":1},
      {"id":"b","regime_id":"r","produit_id":"essence","en_vigueur_le":"2026-11-01","prix_vente_detaillant":2},
      {"id":"c","regime_id":"r","produit_id":"gasoil","en_vigueur_le":"2026-10-01","prix_vente_detaillant":3},
      {"id":"d","regime_id":"r","produit_id":"essence","en_vigueur_le":"2026-10-01","prix_vente_detaillant":4}])");
  EXPECT_EQ((*structureDePrixEnVigueur(structures, "r", "essence", "2026-10-31"))["id"], "d");
  EXPECT_EQ((*structureDePrixEnVigueur(structures, "r", "essence", "2026-11-01"))["id"], "b");
  EXPECT_EQ(structureDePrixEnVigueur(structures, "r", "essence", "2026-08-31"), nullptr);
}

TEST(Simulation, SimulatesADeliveryAndReadsTheTypedVolume) {
  // Transport tariff first, then equalisation: 22000000 - 16000000 = 6000000.
  const SimulationDeLivraison s = simulerLivraison(40000, 40000, 55000);
  EXPECT_EQ(s.etatPaiera, 22000000);
  EXPECT_EQ(s.transport, 16000000);
  EXPECT_EQ(s.resultat, 6000000);
  EXPECT_TRUE(s.bonneZone);
  // Narrow and ordinary no-break spaces are accepted between thousands. Decimals, zero, empty text
  // and a number too large for 64 bits give no volume.
  EXPECT_EQ(volumeSimule("40\u202F000"), 40000);
  EXPECT_EQ(volumeSimule(" 40\u00A0000 "), 40000);
  EXPECT_EQ(volumeSimule("40,5"), std::nullopt);
  EXPECT_EQ(volumeSimule("0"), std::nullopt);
  EXPECT_EQ(volumeSimule(""), std::nullopt);
  EXPECT_EQ(volumeSimule("99999999999999999999"), std::nullopt);
  const Json bons = lignes("bons_livraison", R"([
      {"destination_id":"kindia","date_bon":"2026-11-02","numero":4},
      {"destination_id":"boke","date_bon":"2026-11-05","numero":2},
      {"destination_id":"mamou","date_bon":"2026-11-05","numero":3}])");
  // Most recent notes first, the higher number first on the same day, then the destinations not
  // yet listed; boke isn't repeated.
  EXPECT_EQ(destinationsDeLaSimulation(bons, {"boke", "labe"}),
            (std::vector<std::string>{"mamou", "boke", "kindia", "labe"}));
}

TEST(ArgentDuBon, ReadsTheSmallThingsScreensShow) {
  // The minus is U+2212, not a hyphen, and zero takes no sign.
  EXPECT_EQ(signe(1200), "+1\u202F200");
  EXPECT_EQ(signe(-1200), "\u22121\u202F200");
  EXPECT_EQ(signe(0), "0");
  EXPECT_EQ(clientDuBon(bon(R"({"client_nom":"Total","station_nom":"Station Kaloum"})")), "Station Kaloum");
  EXPECT_EQ(clientDuBon(bon(R"({"client_nom":"Total"})")), "Total");
  // A note counts from its printing until it is cancelled.
  EXPECT_TRUE(bonCompteDansLArgent(bon(R"({"imprime_le":"2026-11-02T08:00:00Z"})")));
  EXPECT_FALSE(bonCompteDansLArgent(bon(R"({"imprime_le":"2026-11-02T08:00:00Z","annule_le":"2026-11-03T08:00:00Z"})")));
  EXPECT_FALSE(bonCompteDansLArgent(bon("{}")));
}

}  // namespace
}  // namespace ambrelune::marketeur
