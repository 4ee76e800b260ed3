/*
 * Checks the marketer's home screen against small tables held in memory and a fixed day, so that
 * each expected date, delay and amount can be worked out by hand. Every test starts from the same
 * nearly empty company, fills only the tables it is about, and asks for the whole screen again
 * after a change. Sentences are compared whole, spaces included: a narrow no-break space groups
 * the thousands and a no-break space precedes the unit.
 */
#include "marketeur/accueil/ecran_d_accueil.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

// Every delay below counts from this day; moving it changes the expected dates, day counts and
// late invoices.
constexpr const char* AUJOURDHUI = "2026-11-09";

// Only the balance, the product, the reception and the closing vary from one test to another. A
// closed sommier gets a closing day before the test's today, an open one a null.
Json sommier(const char* id, const char* produit, std::int64_t solde, const char* reception, bool ferme = false) {
  return {{"id", id},
          {"code", id},
          {"produit_id", produit},
          {"reception_id", reception},
          {"ouvert_le", "2026-10-01"},
          {"ferme_le", ferme ? Json("2026-11-01") : Json()},
          {"quantite_litres", 500000},
          {"solde", solde}};
}

// The smallest company the tests share: settings, two products and one client, with everything
// else empty. The members are public so that a test can replace a table or change a single setting
// in place.
struct Entreprise {
  Json reglages = lignes("reglages_marketeur", R"([{"seuil_bas_essence_litres":100000,"seuil_bas_gasoil_litres":50000,
                                                   "rappel_echeance_jours":7,"retour_en_retard_jours":7}])");
  Json produits = lignes("produits", R"([{"id":"essence","nom":"Essence"},{"id":"gasoil","nom":"Gasoil"}])");
  Json sommiers = Json::array();
  Json situation = Json::array();
  Json commandes = Json::array();
  Json clients = lignes("clients", R"([{"id":"cl1","nom":"Sow et fils"}])");
  Json transporteurs = Json::array();
  Json bons = Json::array();
  Json destinations = Json::array();
  Json factures = Json::array();
  Json paiements = Json::array();
  // The two signs differ on purpose: a positive month and a negative year let the last test check
  // both wordings.
  Json solde = {{"mois", {{"solde", 1200}, {"due", 5000}}}, {"annee", {{"reste", -300}}}};

  // The screen is computed afresh at each call, so a test sees the effect of its latest change.
  // The tables are passed by position and must keep this order.
  Json accueil() const {
    return ecranDAccueil({reglages, produits, sommiers, situation, commandes, clients, transporteurs, bons,
                          destinations, factures, paiements, solde},
                         AUJOURDHUI);
  }
};

TEST(EcranDAccueil, TuilesDesSommiersBasOuvertesOuSansSommierOuvert) {
  Entreprise e;
  // The two open essence sommiers add up to 60 000 + 30 000 = 90 000 L, under the threshold of 100
  // 000. For gasoil, one is open but empty and the other holds 90 000 L but is closed, so neither
  // counts as open stock.
  e.sommiers = Json::array({sommier("s1", "essence", 60000, "r1"), sommier("s2", "essence", 30000, "r2"),
                            sommier("s3", "gasoil", 0, "r1"), sommier("s4", "gasoil", 90000, "r1", true)});
  const Json tuiles = e.accueil()["sommiers"];
  EXPECT_EQ(tuiles[0]["libelle"], "Essence en sommiers");
  EXPECT_TRUE(tuiles[0]["bas"]);
  EXPECT_EQ(tuiles[0]["detail"], "Sous le seuil de 100\u202f000\u00a0L");
  EXPECT_FALSE(tuiles[1]["bas"]) << "only closed or empty sommiers are never low";
  EXPECT_EQ(tuiles[1]["detail"], "Aucun sommier ouvert");
  // With the threshold at 10 000, the same 90 000 L is no longer low, and the detail turns from
  // the warning to the count of sommiers and of the distinct receptions r1 and r2.
  e.reglages[0]["seuil_bas_essence_litres"] = 10000;
  EXPECT_EQ(e.accueil()["sommiers"][0]["detail"], "2 sommiers ouverts, dans 2 réceptions");
}

TEST(EcranDAccueil, FacturesAPayerDansLeDelaiDuRappel) {
  Entreprise e;
  const Json sans = e.accueil()["factures"];
  // The reminder setting is 7 days, so 9 November gives 16 November.
  EXPECT_EQ(sans["libelle"], "Factures à payer d'ici le 16/11");
  EXPECT_EQ(sans["valeur"], "0");
  EXPECT_EQ(sans["detail"], "Aucune échéance proche");
  // f1 falls due on 11 November, inside the delay; f2 on 1 December, outside it. f3 fell due on 11
  // October but its payment covers the whole 700, so it is neither near nor late. Only the 1 000
  // of f1 remains.
  e.factures = lignes("factures_recues", R"([
      {"id":"f1","emetteur":"sonap","montant":1000,"datee_du":"2026-11-01","delai_jours":10},
      {"id":"f2","emetteur":"SGP","montant":500,"datee_du":"2026-11-01","delai_jours":30},
      {"id":"f3","emetteur":"Total","montant":700,"datee_du":"2026-10-01","delai_jours":10}])");
  e.paiements =
      lignes("paiements_factures", R"([{"facture_recue_id":"f3","montant":700,"date_paiement":"2026-10-05"}])");
  const Json proches = e.accueil()["factures"];
  EXPECT_EQ(proches["valeur"], "1\u202f000");
  EXPECT_FALSE(proches["retard"]);
  EXPECT_EQ(proches["detail"], "1 facture · SONAP");
  // Dated 1 October with 30 days, f2 fell due on 31 October and is now late. The detail then
  // speaks of the late invoice and no longer of f1, which is still only near.
  e.factures[1]["datee_du"] = "2026-10-01";
  const Json retard = e.accueil()["factures"];
  EXPECT_TRUE(retard["retard"]);
  EXPECT_EQ(retard["detail"], "1 en retard · SGP");
}

TEST(EcranDAccueil, CommandesATraiterAvecLeurPlanDeService) {
  Entreprise e;
  // One essence sommier of 40 000 L covers an order of 33 000 L by itself, and there is no gasoil
  // at all; the last two kinds of detail rest on this stock.
  e.sommiers = Json::array({sommier("s1", "essence", 40000, "r1")});
  // Number 120 is given before 119 with the same reception day, so the expected order cannot come
  // from the input order or from the date. Number 100 is fully served and must not appear, which
  // leaves three.
  e.commandes = Json::array({{{"id", "c2"},
                              {"numero", 120},
                              {"client_id", "cl1"},
                              {"produit_id", "essence"},
                              {"quantite_litres", 66000},
                              {"recu_le_client", "2026-11-08"},
                              {"etat", "en_partie_servie"},
                              {"reste", 33000}},
                             {{"id", "c1"},
                              {"numero", 119},
                              {"client_id", "cl1"},
                              {"produit_id", "essence"},
                              {"quantite_litres", 33000},
                              {"recu_le_client", "2026-11-08"},
                              {"etat", "a_traiter"},
                              {"reste", 33000}},
                             {{"id", "c3"},
                              {"numero", 121},
                              {"client_id", "cl1"},
                              {"produit_id", "gasoil"},
                              {"quantite_litres", 33000},
                              {"recu_le_client", "2026-11-08"},
                              {"etat", "a_traiter"},
                              {"reste", 33000}},
                             {{"id", "c4"},
                              {"numero", 100},
                              {"client_id", "cl1"},
                              {"produit_id", "essence"},
                              {"quantite_litres", 33000},
                              {"recu_le_client", "2026-11-01"},
                              {"etat", "servie"},
                              {"reste", 0}}});
  const Json commandes = e.accueil()["commandes"];
  ASSERT_EQ(commandes["nombre"], 3);
  const Json& un = commandes["lignes"][0];
  EXPECT_EQ(un["titre"], "N° 119 · Sow et fils");
  EXPECT_EQ(un["detail"], "33\u202f000\u00a0L d'essence · reçu le 08/11 · un sommier suffit");
  EXPECT_TRUE(un["nouveauBon"]);
  EXPECT_EQ(un["icone"], "bon-commande");
  const Json& enPartie = commandes["lignes"][1];
  // Of the 66 000 L ordered, 33 000 are still to deliver, and the sentence gives that remainder in
  // place of a service plan.
  EXPECT_EQ(enPartie["detail"], "66\u202f000\u00a0L d'essence · reçu le 08/11 · reste 33\u202f000\u00a0L à livrer");
  EXPECT_FALSE(enPartie["nouveauBon"]) << "a partly served order is always prepared from its card";
  EXPECT_EQ(commandes["lignes"][2]["detail"],
            "33\u202f000\u00a0L de gasoil · reçu le 08/11 · aucun sommier de gasoil n'a de solde");
  EXPECT_EQ(commandes["lignes"][2]["icone"], "sommiers");
}

TEST(EcranDAccueil, PremiereUtilisationTantQueRienNExiste) {
  Entreprise e;
  // Settings, products and a client already exist here, and the screen still counts as a first
  // use: those tables alone do not end it.
  Json rien = e.accueil();
  EXPECT_TRUE(rien["rienEncore"]);
  EXPECT_EQ(rien["premiere"]["etapes"], Json::array({false, false, false, false}));
  EXPECT_EQ(rien["premiere"]["courante"], 0);
  EXPECT_TRUE(rien["premiere"]["perequation"].is_null());
  EXPECT_EQ(rien["premiere"]["factures"], "Aucune facture saisie");

  e.sommiers = Json::array({sommier("s1", "essence", 40000, "r1")});
  e.transporteurs = lignes("transporteurs", R"([{"id":"t1"}])");
  const Json ensuite = e.accueil();
  EXPECT_FALSE(ensuite["rienEncore"]);
  // One sommier and one transporter are enough to tick the first two steps.
  EXPECT_EQ(ensuite["premiere"]["etapes"], Json::array({true, true, false, false}));
  EXPECT_EQ(ensuite["premiere"]["courante"], 3) << "the take-over is never the current step";
  EXPECT_EQ(ensuite["premiere"]["sommiers"][0]["valeur"], "40\u202f000\u00a0L");
  EXPECT_TRUE(ensuite["premiere"]["sommiers"][1]["valeur"].is_null());
  // The date completes the fourth step. The third is still undone, yet no step is current any
  // more.
  e.reglages[0]["gabarit_regle_le"] = "2026-11-02T08:00:00Z";
  EXPECT_TRUE(e.accueil()["premiere"]["courante"].is_null());
}

TEST(EcranDAccueil, BonsEnCoursEtPerequation) {
  Entreprise e;
  e.destinations = lignes("destinations", R"([{"id":"d1","nom":"Kindia"}])");
  // b1 is printed and signed for but its return has not come in, so it is under way; b2 has its
  // return date and is left out. b1 also has an empty station name and a destination name unlike
  // the one in the destinations table.
  e.bons = Json::array({{{"id", "b1"},
                         {"numeroComplet", "KVR/26/010"},
                         {"date_bon", "2026-11-01"},
                         {"client_nom", "Sow et fils"},
                         {"station_nom", ""},
                         {"destination_id", "d1"},
                         {"destination_nom", "Kindia centre"},
                         {"quantite_litres", 33000},
                         {"imprime_le", "2026-11-01T08:00:00Z"},
                         {"livre_signe_le", "2026-11-06T08:00:00Z"}},
                        {{"id", "b2"},
                         {"numeroComplet", "KVR/26/009"},
                         {"date_bon", "2026-10-01"},
                         {"client_nom", "Sow et fils"},
                         {"imprime_le", "2026-10-01T08:00:00Z"},
                         {"retour_recu_le", "2026-10-09T08:00:00Z"},
                         {"quantite_litres", 1}}});
  const Json accueil = e.accueil();
  const Json enCours = accueil["bonsEnCours"];
  ASSERT_EQ(enCours["nombre"], 1);
  // With no station name, the client's name stands as the place.
  EXPECT_EQ(enCours["lignes"][0]["lieu"], "Sow et fils");
  // The name comes from the destinations table, not from the text kept on the note, which reads
  // "Kindia centre".
  EXPECT_EQ(enCours["lignes"][0]["sous"], "Kindia · 33\u202f000\u00a0L");
  // Counted from the signature on 6 November; from the note's day, 1 November, it would be 8 days.
  EXPECT_EQ(enCours["lignes"][0]["jours"], "3 jours");
  EXPECT_EQ(accueil["perequation"]["libelle"], "Péréquation de novembre");
  // The tile shows the month's balance of 1 200, the negative year-end remainder of 300 becomes a
  // debt to the State, and the first-use card takes the month's due of 5 000.
  EXPECT_EQ(accueil["perequation"]["valeur"], "+1\u202f200");
  EXPECT_EQ(accueil["perequation"]["reste"]["sens"], "vous devez à l'État");
  EXPECT_EQ(accueil["premiere"]["perequation"], "+5\u202f000\u00a0GNF");
}

}  // namespace
}  // namespace ambrelune::marketeur
