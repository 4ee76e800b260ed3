/*
 * Checks the step that turns raw table rows into the alerts of one fixed day, and the step that
 * works out the unpaid sales on credit those alerts use. The alerts are compared with what
 * alertesMarketeur gives for an input assembled by hand, and the credits with what the clients'
 * accounts give. The constant rows are shared: note b1 serves as a late return in the first test
 * and as the invoiced note in the credit tests. Tests that need other rows change a copy.
 */
#include "marketeur/alertes_du_jour.h"

#include <gtest/gtest.h>

#include "marketeur/alertes_marketeur.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/clients/clients_vus.h"
#include "pont/registre.h"

namespace ambrelune::marketeur {
namespace {

// Every lateness below is counted to this day, so moving it changes which alerts are expected.
constexpr const char* AUJOURDHUI = "2026-11-09";

// A single settings row. The return threshold is null, yet note b1, delivered 39 days before the
// day of the test, must still raise its alert. The gabarit_regle_le date is what makes
// impressionReglee true in the expected input further down.
const Json REGLAGES = Json::parse(R"([{"id":"a1","prefixe_bons":"KVR","seuil_bas_essence_litres":20000,
  "seuil_bas_gasoil_litres":20000,"seuil_ecart_sgp_litres":50,"rappel_echeance_jours":7,"retour_en_retard_jours":null,
  "gabarit_regle_le":"2026-01-05T08:00:00Z"}])");

// A note delivered on 1 October whose return slip is awaited, and one with its slip.
const Json BONS = Json::parse(R"([
  {"id":"b1","numeroComplet":"KVR/26/001","client_id":"c1","numero":1,"annee":2026,"produit_id":"gasoil",
   "date_bon":"2026-10-01","quantite_litres":10000,"prix_vente":1150000,"imprime_le":"2026-10-01T08:00:00Z",
   "charge_le":"2026-10-01T09:00:00Z","livre_signe_le":"2026-10-01T15:00:00Z","retour_recu_le":null,"annule_le":null},
  {"id":"b2","numeroComplet":"KVR/26/002","client_id":"c1","numero":2,"annee":2026,"produit_id":"gasoil",
   "date_bon":"2026-10-02","quantite_litres":10000,"prix_vente":1150000,"imprime_le":"2026-10-02T08:00:00Z",
   "livre_signe_le":"2026-10-02T15:00:00Z","retour_recu_le":"2026-10-03T08:00:00Z","annule_le":null}])");

// Turns a whole list into JSON so that it compares directly with the result of alertesDuJour. The
// qualified call picks the conversion of a single alert, not this function of the same name.
Json enJson(const std::vector<AlerteMarketeur>& alertes) {
  Json liste = Json::array();
  for (const AlerteMarketeur& alerte : alertes) liste.push_back(marketeur::enJson(alerte));
  return liste;
}

TEST(AlertesDuJour, AreTheAlertsOfTheDayComputedFromTheRowsAndNoneWithoutSettings) {
  // Dated 20 October with a delay of 10 days, the invoice was due on 30 October and is late on 9
  // November.
  const Json factures = Json::parse(R"([{"id":"f1","emetteur":"SONAP","numero":"FA-9","montant":3000,
    "datee_du":"2026-10-20","delai_jours":10,"objet":"essence"}])");
  // The second payment is cancelled and must not count: 3000 less 2000 leaves 1000, not 500.
  const Json paiements = Json::parse(R"([
    {"facture_recue_id":"f1","montant":2000,"date_paiement":"2026-10-25","annule_le":null},
    {"facture_recue_id":"f1","montant":500,"date_paiement":"2026-10-26","annule_le":"2026-10-27T08:00:00Z"}])");
  const Json credits = Json::parse(R"([{"facture_id":"fc1","numeroComplet":"KVR/F/26/001","client_nom":"Total Kaloum",
    "reste":1000,"echeance_le":"2026-11-01"}])");

  const Json alertes = alertesDuJour(REGLAGES, Json::array(), Json::array(), factures, paiements, BONS, Json::array(),
                                     credits, AUJOURDHUI);
  // The same day, written as alertesMarketeur takes it: the first settings row alone as
  // thresholds, and invoices that carry their remaining amount instead of their payments.
  const Json attendues = enJson(alertesMarketeur(
      {{"aujourdhui", AUJOURDHUI},
       {"seuils", REGLAGES[0]},
       {"sommiers", Json::array()},
       {"situation", Json::array()},
       {"facturesRecues", Json::parse(R"([{"id":"f1","emetteur":"SONAP","numero":"FA-9","montant":3000,
         "datee_du":"2026-10-20","delai_jours":10,"reste":1000}])")},
       {"bons", BONS},
       {"credits", credits},
       {"dossiersEnAttente", Json::array()},
       {"impressionReglee", true}}));
  EXPECT_EQ(alertes, attendues);
  // Naming the kinds keeps the comparison above from passing on two empty lists. They come from f1
  // late since 30 October, the credit due on 1 November, and note b1 not returned; b2 has its slip
  // and raises nothing.
  std::vector<std::string> natures;
  for (const Json& alerte : alertes) natures.push_back(alerte["nature"]);
  EXPECT_EQ(natures, (std::vector<std::string>{"facture_en_retard", "credit_echu", "bon_a_retourner"}));

  // The same rows would raise three alerts, so the empty result comes from the missing settings
  // alone.
  EXPECT_EQ(alertesDuJour(Json::array(), Json::array(), Json::array(), factures, paiements, BONS, Json::array(), credits,
                          AUJOURDHUI),
            Json::array());
}

// A client whose invoice of note b1 was sold on credit, due on 1 November.
const Json CLIENTS = Json::parse(R"([{"id":"c1","nom":"Total Kaloum","genre":"station"}])");
const Json FACTURES = Json::parse(R"([{"id":"fc1","client_id":"c1","client_nom":"Total Kaloum","numero":1,"annee":2026,
  "datee_du":"2026-10-05","annule_le":null,"cree_le":"2026-10-05T08:00:00Z"}])");
const Json LIGNES = Json::parse(R"([{"facture_id":"fc1","bon_livraison_id":"b1"}])");
// The amount matches the note it pays for: 10000 litres × 1150000 / 100 = 115000000. It is a
// settlement row like any other, told apart by its kind "credit".
const Json REGLEMENTS = Json::parse(R"([{"id":"r1","client_id":"c1","facture_id":"fc1","genre":"credit","sens":"recu",
  "montant":115000000,"date_reglement":"2026-10-05","echeance_le":"2026-11-01","cree_le":"2026-10-05T08:00:00Z"}])");

TEST(CreditsDuJour, ReadTheUnpaidSalesOnCreditFromTheInvoicesAndSettlementsRows) {
  const Json credits = creditsDuJour(CLIENTS, FACTURES, LIGNES, BONS, REGLAGES, REGLEMENTS, Json::array(), Json::array(),
                                     Json::array(), AUJOURDHUI);
  ASSERT_EQ(credits.size(), 1u);
  EXPECT_EQ(credits[0]["facture_id"], "fc1");
  EXPECT_EQ(credits[0]["client_nom"], "Total Kaloum");
  // The whole amount remains: the credit row records a promise to pay and does not itself lower
  // what is owed.
  EXPECT_EQ(credits[0]["reste"], 115000000);
}

// Only a sale on credit in force makes a credit: the same invoice with its credit cancelled, or given back,
// is owed and nothing more.
TEST(CreditsDuJour, NeedASaleOnCreditInForce) {
  // Each pass changes one field of the credit row in a fresh copy, so the two conditions are
  // tested apart. Either one alone must empty the result.
  for (const char* changement : {R"({"annule_le":"2026-10-06T08:00:00Z"})", R"({"sens":"rendu"})"}) {
    Json reglements = REGLEMENTS;
    reglements[0].update(Json::parse(changement));
    EXPECT_EQ(creditsDuJour(CLIENTS, FACTURES, LIGNES, BONS, REGLAGES, reglements, Json::array(), Json::array(),
                            Json::array(), AUJOURDHUI),
              Json::array())
        << changement;
  }
}

// Every invoice's notes carry only what the account reads: the credits are the accounts' own, made client
// by client from the invoice rows as the accounts read the invoices made all at once. The money brought
// with note b2's order goes to b2's invoice, sold on credit, not to the older one; the other client's
// invoice, between them in the rows, keeps its own credit.
TEST(CreditsDuJour, AreTheUnpaidSalesOnCreditOfTheClientsAccounts) {
  Json bons = BONS;
  // Settlement r2 below names the same order k2 and no invoice. This link on note b2 is the path
  // by which its money reaches fc2.
  bons[1]["bon_commande_id"] = "k2";
  bons.push_back(Json::parse(R"({"id":"b3","numeroComplet":"KVR/26/003","client_id":"c2","numero":3,"annee":2026,
    "produit_id":"gasoil","date_bon":"2026-10-03","quantite_litres":2000,"prix_vente":1150000,
    "imprime_le":"2026-10-03T08:00:00Z","annule_le":null})"));
  const Json clients = Json::parse(R"([{"id":"c1","nom":"Total Kaloum","genre":"station"},
    {"id":"c2","nom":"Bah et Fils","genre":"revendeur"}])");
  // The rows run fc1, fc3, fc2, so the two invoices of client c1 are not side by side. Code that
  // took a client's invoices as one unbroken run would lose fc2.
  const Json factures = Json::parse(R"([
    {"id":"fc1","client_id":"c1","client_nom":"Total Kaloum","numero":1,"annee":2026,"datee_du":"2026-10-05",
     "annule_le":null,"cree_le":"2026-10-05T08:00:00Z"},
    {"id":"fc3","client_id":"c2","client_nom":"Bah et Fils","numero":3,"annee":2026,"datee_du":"2026-10-05",
     "annule_le":null,"cree_le":"2026-10-05T09:00:00Z"},
    {"id":"fc2","client_id":"c1","client_nom":"Total Kaloum","numero":2,"annee":2026,"datee_du":"2026-10-06",
     "annule_le":null,"cree_le":"2026-10-06T08:00:00Z"}])");
  const Json lignes = Json::parse(R"([{"facture_id":"fc1","bon_livraison_id":"b1"},
    {"facture_id":"fc3","bon_livraison_id":"b3"},{"facture_id":"fc2","bon_livraison_id":"b2"}])");
  // Payment r2 is dated before both invoices of c1 were made. Spent on the oldest debt first it
  // would go to fc1, and the credit on fc2 would stay whole.
  const Json reglements = Json::parse(R"([
    {"id":"r1","client_id":"c1","facture_id":"fc2","genre":"credit","sens":"recu","montant":115000000,
     "date_reglement":"2026-10-06","echeance_le":"2026-11-01","cree_le":"2026-10-06T08:00:00Z"},
    {"id":"r3","client_id":"c2","facture_id":"fc3","genre":"credit","sens":"recu","montant":23000000,
     "date_reglement":"2026-10-05","echeance_le":"2026-10-20","cree_le":"2026-10-05T09:00:00Z"},
    {"id":"r2","client_id":"c1","bon_commande_id":"k2","genre":"especes","sens":"recu","montant":100000000,
     "date_reglement":"2026-10-01","cree_le":"2026-10-01T08:00:00Z"}])");

  const Json credits = creditsDuJour(clients, factures, lignes, bons, REGLAGES, reglements, Json::array(),
                                     Json::array(), Json::array(), AUJOURDHUI);
  ASSERT_EQ(credits.size(), 2u);
  // fc2 keeps 115000000 - 100000000 = 15000000. fc1 is unpaid too, but it has no credit settlement
  // and so is not listed.
  EXPECT_EQ(credits[0]["facture_id"], "fc2");
  EXPECT_EQ(credits[0]["reste"], 15000000);
  // The credit of fc3 falls due on 20 October, before that of fc2 on 1 November, and still comes
  // second: the list follows the clients, not the due dates.
  EXPECT_EQ(credits[1]["facture_id"], "fc3");
  EXPECT_EQ(credits[1]["reste"], 23000000);
  // The two paths must agree exactly, order included. The prefix given here has to equal the one
  // in REGLAGES, since it goes into the invoice numbers.
  EXPECT_EQ(credits, creditsDesClients(clients, facturesDuClientEntree(factures, lignes, bons, "KVR"), reglements,
                                       Json::array(), AUJOURDHUI));
}

// The worker gives the notes once: a null list of withheld counter-fills reads them from the notes given.
TEST(CreditsDuJour, ReadTheWithheldCounterFillsFromTheNotesGivenWhenTheirOwnListIsNull) {
  Json bons = BONS;
  // A counter-fill of 1000 litres not settled on the spot, on a note that appears on a carrier's
  // invoice checked on 4 October.
  bons[0]["contre_plein_litres"] = 1000;
  bons[0]["contre_plein_regle_sur_place"] = 0;
  const Json lignesTransporteur = Json::parse(R"([{"facture_id":"ft1","bon_livraison_id":"b1"}])");
  const Json facturesTransporteur = Json::parse(R"([{"id":"ft1","controlee_le":"2026-10-04T08:00:00Z"}])");
  // Goes through the registry by name, as a caller outside C++ would, with the ten arguments in
  // one array read by position. Only the list of withheld counter-fills varies between calls.
  const auto credits = [&](const Json& retenus) {
    return (*pont::registre().trouver("creditsDuJour"))(Json::array({CLIENTS, FACTURES, LIGNES, bons, REGLAGES,
                                                                      REGLEMENTS, retenus, lignesTransporteur,
                                                                      facturesTransporteur, AUJOURDHUI}));
  };
  const Json lus = credits(nullptr);
  EXPECT_EQ(lus, credits(bons));
  // Without this check the equality above would also hold if counter-fills were ignored
  // altogether: an empty list has to give another result than a null one.
  EXPECT_NE(lus, credits(Json::array()));
}

}  // namespace
}  // namespace ambrelune::marketeur
