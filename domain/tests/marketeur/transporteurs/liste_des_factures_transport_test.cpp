/*
 * Checks how transport invoices are turned into views and how those views become the list shown to
 * the user. The Factures fixture holds raw rows. Its vues() joins them through
 * facturesTransportVues, and the result goes with the same delivery notes and a set of choices
 * into listeDesFacturesTransport. The tests then read groups, counters and figures out of the
 * returned Json. One small data set feeds both the view test and the list test, so changing a row
 * there moves expected values in both. The last test runs the list on empty arrays instead.
 */
#include "marketeur/transporteurs/liste_des_factures_transport.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"
#include "marketeur/transporteurs/factures_transport_vues.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

// Camara (VAT key, by cheque) and Sow (no key, in fuel); invoices: F-1 partly paid (net 10 000 000, paid
// 6 000 000) typed without the key Camara has now; F-2 checked with the key; F-3 with its note's return
// slip awaited; F-4 in disagreement; F-5 of a carrier this device does not hold. Note 33 is not numbered.
struct Factures {
  Json transporteurs = lignes("transporteurs", R"([
      {"id":"camara","nom":"Transports Camara","cle_tva":1,"mode_paiement":"cheque","actif":1},
      {"id":"sow","nom":"Sow Logistique","cle_tva":0,"mode_paiement":"carburant","actif":1}])");
  // Rates are in hundredths of a GNF: b1 gives 10 000 L × 100 000 / 100 = 10 000 000 GNF. Only b3
  // lacks retour_recu_le, which is what blocks F-3.
  Json bons = Json::parse(R"([
      {"id":"b1","numero":30,"annee":2026,"numeroComplet":"KVR/26/030","date_bon":"2026-11-02","quantite_litres":10000,
       "tarif_destination":100000,"prix_vente":1200000,"retour_recu_le":"2026-11-03T08:00:00Z"},
      {"id":"b2","numero":31,"annee":2026,"numeroComplet":"KVR/26/031","date_bon":"2026-11-02","quantite_litres":10000,
       "tarif_destination":100000,"prix_vente":1200000,"retour_recu_le":"2026-11-03T08:00:00Z"},
      {"id":"b3","numero":32,"annee":2026,"numeroComplet":"KVR/26/032","date_bon":"2026-11-03","quantite_litres":5000,
       "tarif_destination":100000,"prix_vente":1200000},
      {"id":"b4","numero":null,"annee":null,"numeroComplet":"numéro à venir","date_bon":"2026-11-03","quantite_litres":5000,
       "tarif_destination":100000,"prix_vente":1200000,"retour_recu_le":"2026-11-04T08:00:00Z"},
      {"id":"b5","numero":34,"annee":2026,"numeroComplet":"KVR/26/034","date_bon":"2026-11-04","quantite_litres":1000,
       "tarif_destination":100000,"prix_vente":1200000,"retour_recu_le":"2026-11-05T08:00:00Z"}])");
  // Each invoice keeps its own cle_tva, and amounts follow that value rather than the carrier's
  // present one. F-1 therefore stays without VAT although Camara has the key.
  Json factures = lignes("factures_transporteur", R"([
      {"id":"f1","transporteur_id":"camara","numero":"F-1","recue_le":"2026-11-05","cle_tva":0,"controlee_le":"2026-11-06T08:00:00Z"},
      {"id":"f2","transporteur_id":"camara","numero":"F-2","recue_le":"2026-11-06","cle_tva":1,"controlee_le":"2026-11-06T08:00:00Z"},
      {"id":"f3","transporteur_id":"sow","numero":"F-3","recue_le":"2026-11-07","cle_tva":0},
      {"id":"f4","transporteur_id":"sow","numero":"F-4","recue_le":"2026-10-07","cle_tva":0,"desaccord_le":"2026-10-08T08:00:00Z",
       "desaccord_motif":"litres"},
      {"id":"f5","transporteur_id":"absent","numero":"F-5","recue_le":"2026-11-07","cle_tva":0}])");
  // b4 sits on F-1 beside b1. If it counted in spite of its missing number, F-1 would come to 15
  // 000 000 instead of 10 000 000.
  Json lignesDesFactures = lignes("lignes_facture_transporteur", R"([
      {"facture_id":"f1","bon_livraison_id":"b1","litres_factures":10000},
      {"facture_id":"f1","bon_livraison_id":"b4","litres_factures":5000},
      {"facture_id":"f2","bon_livraison_id":"b2","litres_factures":10000},
      {"facture_id":"f3","bon_livraison_id":"b3","litres_factures":5000},
      {"facture_id":"f4","bon_livraison_id":"b5","litres_factures":1000},
      {"facture_id":"f5","bon_livraison_id":"b5","litres_factures":1000}])");
  // The second payment carries annule_le. Counting it would bring the paid amount to 6 500 000.
  Json paiements = lignes("paiements_factures", R"([
      {"facture_transporteur_id":"f1","date_paiement":"2026-11-06","mode":"cheque","montant":6000000},
      {"facture_transporteur_id":"f1","date_paiement":"2026-11-06","mode":"cheque","montant":500000,"annule_le":"2026-11-06T09:00:00Z"}])");

  Json vues() const { return facturesTransportVues({factures, lignesDesFactures, paiements, bons, transporteurs}); }
};

// The whole period is chosen so that F-4, received in October, is not filtered out beside the
// November invoices. Fields not set here keep the defaults of the struct.
ChoixDeLaListeDesFacturesTransport choix(std::string onglet = "toutes", std::string recherche = "") {
  ChoixDeLaListeDesFacturesTransport c;
  c.periode = socle::TOUTE_LA_PERIODE;
  c.onglet = std::move(onglet);
  c.recherche = std::move(recherche);
  return c;
}

// Flattens the groups in display order, so one comparison checks both which invoices are kept and
// how they are sorted.
std::vector<std::string> numeros(const Json& liste) {
  std::vector<std::string> n;
  for (const Json& g : liste["groupes"]) {
    for (const Json& l : g["lignes"]) n.push_back(l["numero"]);
  }
  return n;
}

TEST(FacturesTransportVues, LeaveOutAnUnknownCarrierAndANoteNotNumbered) {
  const Json vues = Factures().vues();
  // An ASSERT, because the lines below index the const array and reading past its end is
  // undefined. Five invoices go in; F-5 drops out as its carrier "absent" is not among the rows.
  ASSERT_EQ(vues.size(), 4u);
  EXPECT_EQ(vues[0]["lignes"].size(), 1u);  // b4 is not numbered
  EXPECT_EQ(vues[0]["argent"]["net"], 10000000);
  EXPECT_EQ(vues[0]["argent"]["paye"], 6000000);  // the cancelled payment counts for nothing
  EXPECT_EQ(vues[0]["etat"], "payee_en_partie");
  EXPECT_EQ(vues[2]["etat"], "bloquee");
}

TEST(ListeDesFacturesTransport, ShowsWhatRemainsAndHowEachInvoiceStands) {
  const Factures f;
  const Json liste = listeDesFacturesTransport(f.vues(), f.bons, choix());
  // Most recently received first: 7, 6 and 5 November, then 7 October. The extra parentheses keep
  // the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(numeros(liste), (std::vector<std::string>{"F-3", "F-2", "F-1", "F-4"}));
  const Json& f1 = liste["groupes"][0]["lignes"][2];
  EXPECT_EQ(f1["reste"], "4\u202F000\u202F000");
  EXPECT_EQ(f1["sousReste"], "payé 6\u202F000\u202F000 sur 10\u202F000\u202F000");
  // F-2 was typed with the key: 10 000 000 of transport plus 18 % VAT, 1 800 000, makes 11 800 000
  // invoiced.
  EXPECT_EQ(liste["groupes"][0]["lignes"][1]["sousReste"], "facturé 11\u202F800\u202F000");
  // F-4 is the one to check, F-3 the blocked one, F-1 and F-2 the two to pay. A partly paid
  // invoice still counts as to pay, which leaves payees at 0.
  EXPECT_EQ(liste["compteurs"], (Json{{"toutes", 4}, {"a_controler", 1}, {"bloquees", 1}, {"a_payer", 2}, {"payees", 0}}));
  const Json& c = liste["chiffres"];
  EXPECT_EQ(c[0]["valeur"], "1");  // the blocked invoice, not the one in disagreement
  EXPECT_EQ(c[2]["detail"], "KVR/26/032, sur la facture F-3");
  EXPECT_EQ(c[3]["valeur"], "900\u202F000\u00A0GNF");  // F-2's withholding only: F-1 kept no key
  EXPECT_EQ(c[3]["detail"], "9 % du transport hors TVA, facture F-2");
  EXPECT_EQ(numeros(listeDesFacturesTransport(f.vues(), f.bons, choix("a_controler"))), std::vector<std::string>{"F-4"});
  // The search reaches the number of a note on the invoice, KVR/26/032, even with spaces typed in
  // place of the slashes.
  EXPECT_EQ(numeros(listeDesFacturesTransport(f.vues(), f.bons, choix("toutes", "kvr 26 032"))), std::vector<std::string>{"F-3"});
  ChoixDeLaListeDesFacturesTransport parMois = choix();
  parMois.groupe = "mois";
  // November comes first, so index 1 is October with F-4 alone: 1 000 L at 1 000 GNF, hence a net
  // of 1 000 000.
  EXPECT_EQ(listeDesFacturesTransport(f.vues(), f.bons, parMois)["groupes"][1]["titre"],
            "Octobre 2026 \u00B7 1 facture en tout, net 1\u202F000\u202F000 GNF");
}

// The figures stay present without data and each has its own wording for zero, so a reader of the
// list can index all four without testing for absence.
TEST(ListeDesFacturesTransport, WithNoInvoiceShowsFourFiguresAtZero) {
  const Json liste = listeDesFacturesTransport(Json::array(), Json::array(), choix());
  const Json& c = liste["chiffres"];
  EXPECT_EQ(c[0]["valeur"], "0");
  EXPECT_EQ(c[1]["detail"], "0 facture");
  EXPECT_EQ(c[2]["detail"], "aucun bon de livraison en attente");
  EXPECT_EQ(c[3]["detail"], "9 % du transport hors TVA, aucune");
  EXPECT_EQ(liste["vide"]["phrase"], "Aucune facture ne correspond à ces filtres dans la période affichée.");
  EXPECT_FALSE(liste["vide"]["toutePeriode"]);
}

}  // namespace
}  // namespace ambrelune::marketeur
