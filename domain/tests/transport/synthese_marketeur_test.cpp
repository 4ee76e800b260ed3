/*
 * Checks how JSON rows of delivery notes, invoices and stations are reduced to totals, short lists
 * and display text. Each test builds its rows in memory, calls one function and compares the
 * result, so the tests share no state and can run in any order. Tariffs and shortage prices go in
 * as centimes per litre while amounts come out in francs, so a product of litres and price is
 * divided by 100.
 */
#include "transport/synthese_marketeur.h"

#include <gtest/gtest.h>

#include "socle/phrases.h"
#include "transport/stations_livrees.h"

namespace ambrelune::transport {
namespace {

Json facture(const char* numero, const char* etat, std::int64_t net, std::int64_t recu, std::int64_t retenue) {
  return {{"numero", numero}, {"etat", etat}, {"calcul", {{"aRecevoir", net}, {"retenue", retenue}}}, {"recu", recu}};
}

TEST(SyntheseMarketeur, WhatIsToReceiveBlockedAndWithheld) {
  // The higher number comes first on purpose: the range must still read 031 to 036. Transport is
  // 30 000 L and 20 000 L at 15 000 centimes, so 4 500 000 + 3 000 000 francs.
  const Json bons = {{{"numero_bon", "KVR/26/036"}, {"litres_bon", 30000}, {"tarif_destination", 15000}},
                     {{"numero_bon", "KVR/26/031"}, {"litres_bon", 20000}, {"tarif_destination", 15000}}};
  // VQM-1 leaves 1 000 000 - 600 000 = 400 000 to receive. VQM-4 is overpaid by 50 000: it stays
  // listed but does not lower the total. VQM-2, not yet handed over, adds neither its net nor its
  // 45 000 withheld.
  const Json factures = {facture("VQM-1", "payee_en_partie", 1000000, 600000, 90000),
                         facture("VQM-2", "a_remettre", 500000, 0, 45000), facture("VQM-3", "bloquee", 700000, 0, 0),
                         facture("VQM-4", "a_recevoir", 200000, 250000, 0)};
  const SyntheseMarketeur s = syntheseMarketeur(bons, factures);
  EXPECT_EQ(s.bons, 2);
  EXPECT_EQ(s.litres, 50000);
  EXPECT_EQ(s.transport, 7500000);
  EXPECT_EQ(s.plage, "KVR/26/031 à KVR/26/036");
  EXPECT_EQ(s.aRecevoir, 400000);
  EXPECT_EQ(s.facturesARecevoir, (std::vector<std::string>{"VQM-1", "VQM-4"}));
  EXPECT_EQ(s.bloque, 700000);
  EXPECT_EQ(s.retenue, 90000);
  EXPECT_EQ(s.facturesRetenue, (std::vector<std::string>{"VQM-1"}));
  EXPECT_EQ(plageDesBons({}), std::nullopt);
  EXPECT_EQ(plageDesBons({"KVR/26/036"}), "KVR/26/036");
}

TEST(RemboursementsProduit, DeductedShortagesAndNotesOnTheRoadButNothingPaidOnTheSpot) {
  // The rows run from 003 down to 001 and come back by number. 002 drops out because its shortage
  // was settled on the spot; 003, not unloaded, stays with null litres. For 001, 300 L at 1 170
  // 000 centimes make 3 510 000 francs.
  const Json bons = {
      {{"id", "v3"}, {"numero_bon", "003"}, {"charge_litres", 30000}, {"charge_le", "2026-11-01"}},
      {{"id", "v2"},
       {"numero_bon", "002"},
       {"charge_litres", 30000},
       {"depote_litres", 29700},
       {"depote_le", "2026-11-02"},
       {"contre_plein_litres", 300},
       {"contre_plein_regle_sur_place", 1}},
      {{"id", "v1"},
       {"numero_bon", "001"},
       {"charge_litres", 30000},
       {"depote_litres", 29700},
       {"depote_le", "2026-11-02"},
       {"contre_plein_litres", 300},
       {"facture", {{"id", "f1"}, {"numero", "VQM-1"}}}},
  };
  const Json lignes = remboursementsProduit(bons, 1170000);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0]["numeroBon"], "001");
  EXPECT_EQ(lignes[0]["litres"], 300);
  EXPECT_EQ(lignes[0]["francs"], 3510000);
  EXPECT_EQ(lignes[0]["facture"], "VQM-1");
  EXPECT_EQ(lignes[1]["numeroBon"], "003");
  EXPECT_TRUE(lignes[1]["litres"].is_null());
}

TEST(BonsAFacturer, SignedDeliveriesAreReadyTheRestWaits) {
  // Note d is already on an invoice, so it belongs to neither list, signed or not.
  const Json bons = {
      {{"id", "a"}, {"facture", nullptr}, {"depote_litres", 100}, {"depote_le", "2026-11-02"}, {"bon_signe", 1}},
      {{"id", "b"}, {"facture", nullptr}, {"depote_litres", 100}, {"depote_le", "2026-11-02"}, {"bon_signe", 0}},
      {{"id", "c"}, {"facture", nullptr}},
      {{"id", "d"}, {"facture", {{"id", "f"}, {"numero", "VQM-1"}}}, {"bon_signe", 1}}};
  const BonsAFacturer b = bonsAFacturer(bons);
  ASSERT_EQ(b.prets.size(), 1u);
  EXPECT_EQ(b.prets[0]["id"], "a");
  ASSERT_EQ(b.enAttente.size(), 2u);
  EXPECT_EQ(b.enAttente[0]["id"], "b");
}

TEST(ProprietaireDeStation, TheOwnerAndItsNumbersOrTheManager) {
  // The text before the semicolon becomes the title. Numbers are kept apart from words as "nombre"
  // runs: the one typed with spaces stays as typed, the bare 655102030 is grouped with no-break
  // spaces.
  const ProprietaireDeStation avec = proprietaireDeStation({{"proprietaire", " Ibrahima Sow ; tél. 622 11 22 33 "},
                                                            {"gerant", "Aïssatou"},
                                                            {"gerante", 1},
                                                            {"telephone", "655102030"},
                                                            {"genre", "station"}});
  EXPECT_EQ(avec.titre, "Ibrahima Sow");
  EXPECT_EQ(
      socle::enJson(avec.detail),
      Json::parse(R"(["tél. ", {"nombre": "622 11 22 33"}, " · gérante Aïssatou", ", ",)"
                  R"({"nombre": "655\u00a010\u00a020\u00a030"}])"));
  // With no owner the manager moves up to the title, and the kind of place alone fills the detail.
  const ProprietaireDeStation sans =
      proprietaireDeStation({{"gerant", "Alpha"}, {"gerante", 0}, {"telephone", nullptr}, {"genre", "industriel"}});
  EXPECT_EQ(sans.titre, "Alpha, gérant");
  EXPECT_EQ(socle::texteDe(sans.detail), "industriel");
}

}  // namespace
}  // namespace ambrelune::transport
