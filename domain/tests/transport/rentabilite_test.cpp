/*
 * Checks how trips become profitability rows, then totals and groups. lignesDeRentabilite() drops
 * the cancelled trips, sorts the others by day and works out what each one leaves; the totals, the
 * split between done and forecast, the least profitable row and the groups are all drawn from
 * those rows. A trip without unloaded litres is a forecast.
 */
#include "transport/rentabilite.h"

#include <gtest/gtest.h>

namespace ambrelune::transport {
namespace {

// Transport 30 000 L at 150 GNF: 4 500 000; allowance 2 700 000; bonus 150 000.
Json voyage(const char* id, const char* jour, const char* marketeur, Json plus = Json::object()) {
  // Prices per litre are in hundredths of a franc: 30 000 x 15000 / 100 = 4 500 000, and the
  // allowance is 200 x 1200000 / 100 + 300 000 = 2 700 000. depote_litres is left for the tests to
  // add.
  Json v = {{"id", id},
            {"date_bon", jour},
            {"marketeur_client_id", marketeur},
            {"litres_bon", 30000},
            {"tarif_destination", 15000},
            {"forfait_litres", 200},
            {"forfait_prix_litre", 1200000},
            {"forfait_frais_route", 300000},
            {"prime", 150000},
            {"frais_au", "forfait"},
            {"charge_litres", 30000}};
  v.update(plus);
  return v;
}

const PrixDuManquant PRIX = [](const Json& v) -> std::int64_t {
  // operator[] on a const Json needs the key to exist, and voyage() sets it on each row.
  return v["marketeur_client_id"] == "m1" ? 1170000 : 0;
};

TEST(Rentabilite, RowsOfTheTripsNotCancelledMostRecentFirst) {
  const Json voyages = {
      voyage("a", "2026-11-01", "m1", {{"depote_litres", 29700}, {"contre_plein_litres", 100}}),
      voyage("b", "2026-11-03", "m1", {{"depote_litres", 29900}, {"contre_plein_litres", 100},
                                        {"contre_plein_regle_sur_place", 1}}),
      voyage("c", "2026-11-01", "m2", {{"contre_plein_litres", 300}, {"litres_bon", 10000}}),
      voyage("x", "2026-11-04", "m1", {{"annule_le", "2026-11-04T08:00:00Z"}}),
  };
  // Trip a is 300 L short and 100 are made up, which leaves 200; trip b is 100 L short, all made
  // up, so nothing is charged. a and c share a day and keep their input order.
  const auto lignes = lignesDeRentabilite(voyages, PRIX);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].voyage["id"], "b");
  EXPECT_EQ(lignes[1].voyage["id"], "a");
  EXPECT_EQ(lignes[2].voyage["id"], "c");

  // 200 L not charged at 11 700 GNF.
  EXPECT_EQ(lignes[1].manquantACharge, 2340000);
  EXPECT_EQ(lignes[1].reste, 4500000 - 150000 - 2700000 - 2340000);
  EXPECT_EQ(lignes[1].auChauffeur, 100);
  EXPECT_EQ(lignes[1].surPlace, 0);
  EXPECT_EQ(lignes[0].auChauffeur, 0);
  EXPECT_EQ(lignes[0].surPlace, 100);
  EXPECT_EQ(noteDuReste(lignes[1]), "à perte");
  EXPECT_EQ(lignes[0].manquantACharge, 0);
  EXPECT_EQ(noteDuReste(lignes[0]), std::nullopt);

  // Not unloaded, loss-making: a forecast, no shortage charged yet however typed.
  const LigneDeRentabilite& prevu = lignes[2];
  EXPECT_TRUE(prevu.prevu);
  EXPECT_TRUE(prevu.auDepotage);
  EXPECT_EQ(prevu.auChauffeur, 0);
  EXPECT_EQ(prevu.surPlace, 0);
  EXPECT_EQ(prevu.reste, 1500000 - 150000 - 2700000);
  EXPECT_EQ(noteDuReste(prevu), "prévu, à perte");

  const FaitEtPrevu fp = faitEtPrevu(lignes);
  EXPECT_EQ(fp.fait.voyages, 2);
  // The order is trips, litres, transport, bonus, allowance, shortage, remainder. The litres come
  // from litres_bon, 10 000, not from the 30 000 loaded.
  EXPECT_EQ(fp.prevu, (TotauxDeRentabilite{1, 10000, 1500000, 150000, 2700000, 0, -1350000}));
  EXPECT_EQ(totauxDeRentabilite(lignes).voyages, 3);
  // Forecasts compete too: c leaves -1 350 000 against -690 000 for a.
  EXPECT_EQ(moinsRentable(lignes)->voyage["id"], "c");
  EXPECT_FALSE(moinsRentable({}).has_value());
}

TEST(Rentabilite, GroupsFollowTheGivenOrderOfKeys) {
  const auto lignes = lignesDeRentabilite(
      Json{voyage("a", "2026-11-03", "m1"), voyage("b", "2026-10-30", "m1"), voyage("c", "2026-11-01", "m1",
                                                                                        {{"depote_litres", 30000}})},
      PRIX);
  // The rows arrive as a, c, b, so October comes first only because of the keys given. Inside
  // November the rows keep their order.
  const auto groupes = grouperLaRentabilite(
      lignes, [](const LigneDeRentabilite& l) { return l.voyage["date_bon"].get<std::string>().substr(0, 7); },
      {"2026-10", "2026-11"});
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0].cle, "2026-10");
  EXPECT_EQ(groupes[1].cle, "2026-11");
  ASSERT_EQ(groupes[1].lignes.size(), 2u);
  EXPECT_EQ(groupes[1].lignes[0].voyage["id"], "a");
  EXPECT_EQ(groupes[1].totaux.voyages, 2);
  EXPECT_EQ(groupes[1].fait.voyages, 1);
  EXPECT_EQ(groupes[1].prevu.voyages, 1);
  EXPECT_EQ(noteDuReste(groupes[1].lignes[1]), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::transport
