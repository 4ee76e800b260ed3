/*
 * Checks which delivery notes can still go on an invoice, client by client, and the texts that
 * accompany a new one. The first test joins clients, notes, invoices, invoice lines and orders,
 * and expects one client with its labelled notes. The second follows the ticked amounts into a
 * running total and a confirmation sentence.
 */
#include "marketeur/argent/nouvelle_facture.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(ClientsAFacturer, OffersThePrintedNotesOnNoInvoiceInForce) {
  const Json clients = Json::parse(R"([{"id":"c2","nom":"Zénith"},{"id":"c1","nom":"Étoile"},{"id":"c3","nom":"Rien"}])");
  const Json bons = Json::parse(R"([
    {"id":"b3","client_id":"c1","annee":2026,"numero":3,"numeroComplet":"KVR/26/003","date_bon":"2026-11-04","station_nom":"Kaloum",
     "quantite_litres":1000,"prix_vente":1150000,"bon_commande_id":"o1","imprime_le":"x","annule_le":null},
    {"id":"b2","client_id":"c1","annee":2026,"numero":2,"numeroComplet":"KVR/26/002","date_bon":"2026-11-03","station_nom":null,
     "quantite_litres":500,"prix_vente":1150000,"bon_commande_id":null,"imprime_le":"x","annule_le":null},
    {"id":"b1","client_id":"c2","annee":2026,"numero":1,"numeroComplet":"KVR/26/001","date_bon":"2026-11-02","station_nom":null,
     "quantite_litres":500,"prix_vente":1150000,"bon_commande_id":null,"imprime_le":"x","annule_le":null},
    {"id":"b4","client_id":"c3","annee":2026,"numero":4,"numeroComplet":"KVR/26/004","date_bon":"2026-11-02","station_nom":null,
     "quantite_litres":500,"prix_vente":1150000,"bon_commande_id":null,"imprime_le":null,"annule_le":null},
    {"id":"b5","client_id":"c3","annee":2026,"numero":5,"numeroComplet":"KVR/26/005","date_bon":"2026-11-02","station_nom":null,
     "quantite_litres":500,"prix_vente":1150000,"bon_commande_id":null,"imprime_le":"x","annule_le":"y"}])");
  // f1 is in force and holds b1, which leaves Zénith nothing to invoice. f0 is cancelled, so b2 is
  // free again. Client c3 drops out too: b4 was not printed and b5 is cancelled.
  const Json factures = Json::parse(R"([{"id":"f1","annule_le":null},{"id":"f0","annule_le":"z"}])");
  const Json lignes = Json::parse(R"([{"facture_id":"f1","bon_livraison_id":"b1"},{"facture_id":"f0","bon_livraison_id":"b2"}])");
  const Json commandes = Json::parse(R"([{"id":"o1","numero":119}])");

  const Json offerts = clientsAFacturer(clients, bons, factures, lignes, commandes);
  ASSERT_EQ(offerts.size(), 1u) << offerts.dump();
  EXPECT_EQ(offerts[0]["nom"], "Étoile");
  ASSERT_EQ(offerts[0]["bons"].size(), 2u);
  // b2 comes before b3 although the input lists b3 first. Without a station the label falls back
  // on the client's name.
  EXPECT_EQ(offerts[0]["bons"][0]["libelle"], "KVR/26/002 · 03/11/2026 · Étoile");
  EXPECT_EQ(offerts[0]["bons"][1]["libelle"], "KVR/26/003 · 04/11/2026 · Kaloum · bon de commande n° 119");
  // prix_vente is in centimes: 1150000 reads as 11 500 francs, and 1 000 L make 11 500 000.
  EXPECT_EQ(offerts[0]["bons"][1]["detail"], "1\u202F000\u00A0L × 11\u202F500 = 11\u202F500\u202F000\u00A0GNF");
  EXPECT_EQ(offerts[0]["bons"][1]["montant"], 11500000);
}

TEST(NouvelleFacture, SaysTheTotalOfTheTickedNotesAndTheConfirmation) {
  struct Cas {
    std::vector<std::int64_t> montants;
    const char* total;
    const char* confirmation;
  };
  // With nothing ticked the total carries no count, and a null confirmation skips that check. One
  // note is written "1" in the total but "un" in the confirmation.
  const Cas cas[] = {
      {{}, "Total : 0\u00A0GNF", nullptr},
      {{1000}, "Total : 1\u202F000\u00A0GNF · 1 bon de livraison",
       "Facture enregistrée : un bon de livraison, 1\u202F000\u00A0GNF pour Étoile."},
      {{1000, 2500}, "Total : 3\u202F500\u00A0GNF · 2 bons de livraison",
       "Facture enregistrée : 2 bons de livraison, 3\u202F500\u00A0GNF pour Étoile."},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(totalDeLaNouvelleFacture(c.montants), c.total);
    std::int64_t total = 0;
    for (const std::int64_t m : c.montants) total += m;
    if (c.confirmation)
      EXPECT_EQ(confirmationDeLaFacture(static_cast<std::int64_t>(c.montants.size()), total, "Étoile"), c.confirmation);
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
