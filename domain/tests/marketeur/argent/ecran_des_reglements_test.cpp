/*
 * Checks the screen that lists client invoices with the payments received on them, its tiles, its
 * grouping by client and the panel for entering a payment. `SocieteDesReglements` holds the raw
 * tables; `vus` turns them into the view of the invoices, and `ecran` applies a period, a state
 * filter and a client to it. An invoice carries no amount of its own: it is the sum of the
 * delivery notes linked to it. The main distinction tested is between money cashed, cheques still
 * to cash, credit sales and cancelled payments.
 */
#include "marketeur/argent/ecran_des_reglements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

// A numbered, printed note of 10 000 L at 1 000 GNF per litre: 10 000 000 GNF.
Json bonLivre(const char* id, const char* client, int n, const char* jour, const Json& commande = nullptr) {
  // Price and quantity give the amount as 10 000 L × 100000 / 100, the price being in hundredths.
  // The full number is built for one-digit values of `n`: 2 gives "KVR/26/002".
  return {{"id", id}, {"client_id", client}, {"numero", n}, {"annee", 2026}, {"numeroComplet", "KVR/26/00" + std::to_string(n)},
          {"produit_id", "gasoil"}, {"date_bon", jour}, {"quantite_litres", 10000}, {"prix_vente", 100000},
          {"bon_commande_id", commande}, {"imprime_le", std::string(jour) + "T08:00:00Z"}};
}

Json factureDuClient(const char* id, const char* client, const char* nom, int n, const char* jour) {
  // No amount is set here. It comes from the notes tied to the invoice in `lignes`, so an invoice
  // without such a line has nothing to sum.
  return {{"id", id}, {"client_id", client}, {"client_nom", nom}, {"numero", n}, {"annee", 2026}, {"datee_du", jour},
          {"cree_le", std::string(jour) + "T08:00:00Z"}};
}

Json reglementRecu(const char* id, const char* client, const char* facture, const char* genre, std::int64_t montant,
               const char* jour) {
  // Neither cashed nor cancelled as built; the tests add `encaisse_le` or `annule_le` to change
  // that.
  return {{"id", id}, {"client_id", client}, {"facture_id", facture}, {"genre", genre}, {"sens", "recu"},
          {"montant", montant}, {"date_reglement", jour}, {"cree_le", std::string(jour) + "T09:00:00Z"}};
}

// Two clients, three invoices: Kaloum's first paid by a cashed transfer, its second by a cheque to cash
// (and a cash payment cancelled), Boké's sold on credit; an order of Boké with a note not yet invoiced.
struct SocieteDesReglements {
  // The third client has neither invoice nor order, which lets the panel test show that such a
  // client is left out.
  Json clients = Json::parse(R"([
    {"id": "kaloum", "nom": "Kaloum Pétrole", "genre": "station", "actif": 1, "plafond_credit": null},
    {"id": "boke", "nom": "Mines de Boké", "genre": "industriel", "actif": 1, "plafond_credit": 5000000},
    {"id": "sans", "nom": "Sans facture", "genre": "station", "actif": 1}])");
  Json bons = Json::array({bonLivre("b1", "kaloum", 1, "2026-09-02"), bonLivre("b2", "kaloum", 2, "2026-11-02"),
                           bonLivre("b3", "kaloum", 3, "2026-11-02"), bonLivre("b4", "boke", 4, "2026-11-03", "c-boke"),
                           bonLivre("b5", "boke", 5, "2026-11-04", "c-boke")});
  Json factures = Json::array({factureDuClient("f1", "kaloum", "Kaloum Pétrole", 1, "2026-09-03"),
                               factureDuClient("f2", "kaloum", "Kaloum Pétrole", 2, "2026-11-05"),
                               factureDuClient("f3", "boke", "Mines de Boké", 3, "2026-11-04")});
  // f2 covers two notes and is worth 20 000 000 GNF, while f1 and f3 cover one each. b5 has no
  // line here and so is not yet invoiced.
  Json lignes = Json::parse(R"([{"facture_id": "f1", "bon_livraison_id": "b1"}, {"facture_id": "f2", "bon_livraison_id": "b2"},
    {"facture_id": "f2", "bon_livraison_id": "b3"}, {"facture_id": "f3", "bon_livraison_id": "b4"}])");
  Json reglages = Json::parse(R"([{"prefixe_bons": "KVR"}])");
  // Built by a lambda called on the spot, because each payment needs a few fields beyond those the
  // helper sets.
  Json reglements = [] {
    Json virement = reglementRecu("r1", "kaloum", "f1", "virement", 10000000, "2026-09-10");
    virement["banque"] = "Ecobank";
    virement["encaisse_le"] = "2026-09-10";
    Json cheque = reglementRecu("r2", "kaloum", "f2", "cheque", 15000000, "2026-11-06");
    // The cheque gets a number and a bank but no `encaisse_le`, and that absence is what keeps it
    // to be cashed.
    cheque["cheque_numero"] = "0042";
    cheque["banque"] = "BICIGUI";
    Json annule = reglementRecu("r3", "kaloum", "f2", "especes", 2000000, "2026-11-06");
    annule["annule_le"] = "2026-11-07T10:00:00Z";
    annule["annule_motif"] = "saisi deux fois";
    Json credit = reglementRecu("r4", "boke", "f3", "credit", 10000000, "2026-11-04");
    // The due date belongs to the credit sale, which promises payment and brings in no money yet.
    credit["echeance_le"] = "2026-12-04";
    return Json::array({cheque, annule, credit, virement});
  }();
  // The 20 000 L ordered match the two notes b4 and b5, of 10 000 L each, that refer to this
  // order.
  Json commandes = Json::parse(R"([{"id": "c-boke", "client_id": "boke", "numero": 118, "produit_id": "gasoil",
    "quantite_litres": 20000, "recu_le_client": "2026-11-01"}])");
  Json aucun = Json::array();

  // The tables are passed by position, so their order must follow the parameter's fields. `aucun`
  // stands in for tables without rows, and the notes are given twice, in two different places.
  Json vus() const {
    return reglementsVus({clients, aucun, bons, factures, lignes, reglages, reglements, commandes, aucun, bons, aucun, aucun},
                         "2026-11-09");
  }
  // Any period other than "tout" means November 2026. The comparison goes through `std::string`
  // because comparing two `const char*` would compare addresses, not text.
  Json ecran(const std::string& filtre = "toutes", std::optional<std::string> client = {}, bool parClient = false,
             const char* periode = "tout") const {
    ChoixDesReglements choix;
    choix.periode = socle::periodeDepuisJson(Json::parse(periode == std::string("tout")
                                                             ? R"({"cle": "tout", "genre": "tout", "libelle": "Tout"})"
                                                             : R"({"cle": "2026-11", "genre": "mois", "libelle": "Novembre 2026",
                                                                  "debut": "2026-11-01", "fin": "2026-11-30"})"));
    choix.filtre = filtre;
    choix.client = std::move(client);
    choix.parClient = parClient;
    return ecranDesReglements(vus(), choix, 1);
  }
};

std::vector<std::string> numerosDesFactures(const Json& ecran) {
  std::vector<std::string> n;
  for (const Json& g : ecran["groupes"]) {
    for (const Json& l : g["lignes"]) n.push_back(l["numero"]);
  }
  return n;
}

// The row returned lives inside `ecran`, so the screen must be held in a variable while it is
// used. An unknown id throws and fails the test.
const Json& ligneDeLaFacture(const Json& ecran, const char* id) {
  for (const Json& g : ecran["groupes"]) {
    for (const Json& l : g["lignes"]) {
      if (l["id"] == id) return l;
    }
  }
  throw std::out_of_range(id);
}

TEST(EcranDesReglements, ListsTheInvoicesLatestFirstWithTheirNotesAndFigures) {
  const Json ecran = SocieteDesReglements().ecran();
  // Invoice dates decide the order: 5 November, 4 November, then 3 September. The number is made
  // of the prefix from the settings, the year and the invoice's own number.
  EXPECT_EQ(numerosDesFactures(ecran), (std::vector<std::string>{"KVR/F/26/002", "KVR/F/26/003", "KVR/F/26/001"}));
  const Json& f2 = ligneDeLaFacture(ecran, "f2");
  EXPECT_EQ(f2["le"], "05/11/2026");
  // The label ends with a space because the links to the notes follow it. It is singular for f1,
  // which has a single note.
  EXPECT_EQ(f2["bons"]["libelle"], "Bons de livraison ");
  EXPECT_EQ(f2["bons"]["liens"][1]["numero"], "003");
  EXPECT_EQ(ligneDeLaFacture(ecran, "f1")["bons"]["libelle"], "Bon de livraison ");
  EXPECT_EQ(f2["montant"], "20\u202F000\u202F000");
  // The cheque counts as paid as soon as it is received, and the cancelled 2 000 000 in cash does
  // not. That leaves 20 000 000 − 15 000 000 = 5 000 000.
  EXPECT_EQ(f2["regle"], "15\u202F000\u202F000");
  EXPECT_EQ(f2["reste"], "5\u202F000\u202F000");
  EXPECT_TRUE(f2["resteAlerte"]);
  EXPECT_EQ(ecran["pied"]["factures"], "3 factures");
  EXPECT_EQ(ecran["pied"]["montant"], "40\u202F000\u202F000");
}

TEST(EcranDesReglements, EachInvoiceSaysWhatPaidItAndWhatCanBeDoneThere) {
  const Json ecran = SocieteDesReglements().ecran();
  const Json& cheque = ligneDeLaFacture(ecran, "f2")["reglements"][0];
  EXPECT_EQ(cheque["titre"], "Chèque n° 0042");
  EXPECT_EQ(cheque["sous"], "BICIGUI · remis le 06/11");
  EXPECT_EQ(cheque["montant"], "15\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(cheque["pastille"]["libelle"], "À encaisser");
  // A cheque still to cash carries the id and number needed to cash it.
  EXPECT_EQ(cheque["encaisser"], (Json{{"id", "r2"}, {"numero", "0042"}}));
  EXPECT_EQ(cheque["annuler"]["titre"], "Annuler ce règlement de 15\u202F000\u202F000 GNF ?");

  const Json& annule = ligneDeLaFacture(ecran, "f2")["reglements"][1];
  // A cancelled payment stays visible, struck through and with its reason, but it cannot be
  // cancelled a second time.
  EXPECT_TRUE(annule["barre"]);
  EXPECT_EQ(annule["titre"], "Espèces");
  EXPECT_EQ(annule["motif"], "Annulé le 07/11 : saisi deux fois");
  EXPECT_TRUE(annule["annuler"].is_null());

  const Json& virement = ligneDeLaFacture(ecran, "f1")["reglements"][0];
  EXPECT_EQ(virement["titre"], "Virement");
  EXPECT_EQ(virement["sous"], "Ecobank");
  EXPECT_EQ(virement["pastille"]["libelle"], "Encaissé le 10/09");
  EXPECT_TRUE(virement["remettre"].is_null()) << "only a cheque goes back to cash";

  const Json& credit = ligneDeLaFacture(ecran, "f3")["reglements"][0];
  EXPECT_EQ(credit["titre"], "Vente à crédit");
  EXPECT_EQ(credit["sous"], "accordée le 04/11/2026, échéance le 04/12/2026");
  EXPECT_EQ(credit["annuler"]["titre"], "Annuler la vente à crédit de 10\u202F000\u202F000 GNF ?");
  // The flag marks a credit sale, whose cancellation is also worded differently from that of a
  // payment.
  EXPECT_TRUE(credit["annuler"]["credit"]);
}

TEST(EcranDesReglements, TheTilesFollowThePeriodAndClientButNotTheStateFilter) {
  const SocieteDesReglements s;
  const Json toutes = s.ecran("toutes"), payees = s.ecran("payees");
  EXPECT_EQ(toutes["tuiles"], payees["tuiles"]);
  // f1 alone is paid. f3 is fully covered by a credit sale, and that does not make it a paid
  // invoice.
  EXPECT_EQ(numerosDesFactures(payees), (std::vector<std::string>{"KVR/F/26/001"}));
  EXPECT_EQ(payees["pied"]["factures"], "1 facture") << "the foot sums the visible rows";
  // Cashed money only, here the transfer of 10 000 000. The cheque is named in the next tile until
  // it is cashed.
  EXPECT_EQ(toutes["tuiles"][0]["valeur"], "10\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(toutes["tuiles"][1]["detail"], "Chèque n° 0042");
  // 5 000 000 left on f2 plus the 10 000 000 of f3: a sale on credit is still owed.
  EXPECT_EQ(toutes["tuiles"][2]["valeur"], "15\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(toutes["tuiles"][2]["detail"], "2 clients, 2 factures");
  EXPECT_TRUE(toutes["tuiles"][2]["alerte"]);

  const Json novembre = s.ecran("toutes", std::nullopt, false, "novembre");
  // The transfer was cashed on 10 September, so November has no money cashed.
  EXPECT_EQ(novembre["tuiles"][0]["valeur"], "0\u00A0GNF");
  const Json boke = s.ecran("toutes", "boke");
  EXPECT_EQ(numerosDesFactures(boke), (std::vector<std::string>{"KVR/F/26/003"}));
  EXPECT_EQ(boke["tuiles"][2]["detail"], "Mines de Boké, 1 facture");
}

TEST(EcranDesReglements, GroupsByClientWithWhatEachOwesAndEmptiesWithItsWayOut) {
  const SocieteDesReglements s;
  const Json groupes = s.ecran("toutes", std::nullopt, true)["groupes"];
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0]["client"]["nom"], "Kaloum Pétrole");
  // 20 000 000 + 10 000 000 invoiced. Of this, 5 000 000 is owed; the cheque of 15 000 000 is
  // already deducted and is shown separately as still to cash.
  EXPECT_EQ(groupes[0]["client"]["detail"], " · 2 factures, 30\u202F000\u202F000\u00A0GNF facturés");
  EXPECT_EQ(groupes[0]["client"]["du"], "Dû 5\u202F000\u202F000\u00A0GNF");
  EXPECT_EQ(groupes[0]["client"]["enAttente"], " · à encaisser 15\u202F000\u202F000\u00A0GNF");
  EXPECT_TRUE(groupes[1]["client"]["enAttente"].is_null());

  const Json vide = s.ecran("a_encaisser", "boke")["vide"];
  EXPECT_EQ(vide["phrase"], "Aucune facture ne correspond à ces filtres dans la période affichée.");
  // The period is already the whole one, so widening it is not offered. Going back to all states
  // is, because the filter is what empties the list.
  EXPECT_FALSE(vide["toutePeriode"]);
  EXPECT_TRUE(vide["toutes"]);
  // A state filter that is not known is refused with an exception rather than read as "toutes".
  EXPECT_THROW(s.ecran("inconnu"), std::invalid_argument);
}

TEST(EcranDesReglements, ShowsFiftyInvoicesAPageWithTheHeadingOfEachClientOnIt) {
  SocieteDesReglements s;
  // Sixty more invoices for Boké bring the list to 63. Numbers start at 10 to stay clear of the
  // three already there.
  for (int n = 10; n < 70; ++n) {
    const std::string id = "g" + std::to_string(n);
    Json f = factureDuClient("", "boke", "Mines de Boké", n, "2026-10-01");
    f["id"] = id;
    s.factures.push_back(f);
  }
  ChoixDesReglements choix;
  choix.periode = socle::periodeDepuisJson(Json::parse(R"({"cle": "tout", "genre": "tout", "libelle": "Tout"})"));
  choix.parClient = true;
  const Json vus = s.vus();
  const Json premiere = ecranDesReglements(vus, choix, 1), seconde = ecranDesReglements(vus, choix, 2);
  EXPECT_EQ(premiere["nombre"], 63);
  EXPECT_EQ(premiere["pages"], 2);
  // Kaloum's 2 invoices and Boké's first 48 fill the page of 50.
  EXPECT_EQ(premiere["groupes"].size(), 2u);
  EXPECT_EQ(seconde["page"], 2);
  ASSERT_EQ(seconde["groupes"].size(), 1u) << "the rest of Boké's invoices, under its heading again";
  // Boké has 61 invoices, and 61 − 48 leaves 13 for this page.
  EXPECT_EQ(seconde["groupes"][0]["lignes"].size(), 13u);
  // The heading sums up the client's whole list, so it reads the same on both pages.
  EXPECT_EQ(seconde["groupes"][0]["client"]["detail"], premiere["groupes"][1]["client"]["detail"]);
  EXPECT_EQ(ecranDesReglements(vus, choix, 9)["page"], 2) << "a page beyond the last is the last";
}

TEST(EcranDesReglements, ThePanelOffersEachClientItsInvoicesLeftOldestFirstThenItsOrders) {
  const Json ecran = SocieteDesReglements().ecran();
  EXPECT_EQ(ecran["choixClient"], (Json::parse(R"([{"valeur": "kaloum", "libelle": "Kaloum Pétrole"},
    {"valeur": "boke", "libelle": "Mines de Boké"}])")));
  const Json& panneau = ecran["panneau"];
  ASSERT_EQ(panneau.size(), 2u) << "a client without invoice nor order is not offered";
  const Json& kaloum = panneau[0];
  EXPECT_EQ(kaloum["du"], "Dû : 5\u202F000\u202F000 GNF ; chèques à encaisser : 15\u202F000\u202F000 GNF");
  // f1 is settled and not offered. The label gives what is left on f2, not its full amount of 20
  // 000 000.
  EXPECT_EQ(kaloum["aPayer"][0]["libelle"], "KVR/F/26/002 · 5\u202F000\u202F000\u00A0GNF");
  const Json& boke = panneau[1];
  // Ceiling and credit in use come as bare numbers. Here the 10 000 000 granted is above the
  // ceiling of 5 000 000, and both figures are reported as they are.
  EXPECT_EQ(boke["plafond"], 5000000);
  EXPECT_EQ(boke["enCredit"], 10000000);
  // An order can also be chosen, for a payment handed over with it rather than against an invoice.
  EXPECT_EQ(boke["commandes"][0]["libelle"], "Déposé avec le bon de commande n° 118");
}

}  // namespace
}  // namespace ambrelune::marketeur
