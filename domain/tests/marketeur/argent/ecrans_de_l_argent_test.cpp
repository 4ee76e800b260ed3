/*
 * Checks the JSON that feeds the charges screens and the monthly result screens. Small builders
 * make the rows as plain JSON, each test changes the few fields it cares about, and the functions
 * under test get those rows with a fixed today, 2026-11-20, so nothing depends on the clock. The
 * charges tests share one register whose totals are worked out by hand, and the result tests start
 * from notes already priced. Most expected amounts go through the socle formatters, so these
 * checks bear on the sums and not on spacing. The last test goes one step earlier and checks the
 * pricing of raw notes.
 */
#include <gtest/gtest.h>

#include "marketeur/argent/ecran_des_charges.h"
#include "marketeur/argent/ecran_du_resultat.h"
#include "marketeur/argent/lectures_de_l_argent.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {
namespace {

// The register's charges all fall in October and November 2026, so a list under this period with
// no other filter must return every one of them.
const socle::Periode TROIS_MOIS = socle::periodeDesTroisDerniersMois("2026-11-20");

// Makes a charge typed in by hand, not cancelled and attached to its month. The month serves three
// times: "2026-11" also gives moisDeLaCharge and the date 2026-11-01. A test that changes
// rattachement must also fill bon_livraison_id or sommier_id, as both start null.
Json charge(const char* id, const char* genre, const char* libelle, std::int64_t montant, const char* mois) {
  return {{"id", id},          {"genre", genre},      {"libelle", libelle},         {"montant", montant},
          {"rattachement", "mois"}, {"bon_livraison_id", nullptr}, {"mois", mois}, {"sommier_id", nullptr},
          {"date_charge", std::string(mois) + "-01"}, {"annule_le", nullptr}, {"annule_motif", nullptr},
          {"chaque_mois", 0}, {"moisDeLaCharge", mois}, {"commission", nullptr}, {"facture", nullptr},
          {"saisie", true}};
}

// Five charges over two months. November holds a commission of 120 000, a cancelled salary of 2
// 000 000 and a cost of 300 000, hence a total of 420 000; October holds an invoice and a monthly
// rent.
struct Registre {
  Json charges = Json::array();
  Json bons = Json::array({{{"id", "b1"}, {"numeroComplet", "KVR/26/037"}, {"numero", 37}, {"date_bon", "2026-11-06"},
                            {"client_nom", "Total Guinée"}, {"station_nom", "Station Kaloum"}, {"annule_le", nullptr}},
                           {{"id", "b2"}, {"numeroComplet", "KVR/26/036"}, {"numero", 36}, {"date_bon", "2026-11-02"},
                            {"client_nom", "Star Oil"}, {"station_nom", nullptr}, {"annule_le", "2026-11-03T08:00:00Z"}},
                           {{"id", "b3"}, {"numeroComplet", "—"}, {"numero", nullptr}, {"date_bon", "2026-11-07"},
                            {"client_nom", "Star Oil"}, {"station_nom", nullptr}, {"annule_le", nullptr}}});
  // The closed S-26-003 is stored before the open S-26-001, so the form's list passes only if the
  // function reorders them.
  Json sommiers = Json::array({{{"id", "s1"}, {"code", "S-26-003"}, {"produit_id", "gasoil"}, {"bateau", "MT Kaloum"}, {"ferme_le", "2026-10-01"}},
                               {{"id", "s2"}, {"code", "S-26-001"}, {"produit_id", "essence"}, {"bateau", "MT Boké"}, {"ferme_le", nullptr}}});
  Json produits = Json::array({{{"id", "essence"}, {"nom", "Essence"}}, {{"id", "gasoil"}, {"nom", "Gasoil"}}});

  Registre() {
    Json commission = charge("commission:b1", "commission", "Mamadou Bah", 120000, "2026-11");
    commission["rattachement"] = "livraison";
    commission["bon_livraison_id"] = "b1";
    // With saisie false the charge comes from elsewhere than manual entry, and the list must then
    // refuse to cancel it.
    commission["saisie"] = false;
    // The rate is in hundredths of a franc: 400 × 30 000 / 100 = 120 000, the amount of the
    // charge.
    commission["commission"] = {{"par_litre", 400}, {"litres", 30000}};
    Json facture = charge("facture:f1", "facture", "Guinée Assurances", 900000, "2026-10");
    facture["saisie"] = false;
    facture["facture"] = {{"numero", "FA-88"}};
    facture["date_charge"] = "2026-10-12";
    Json loyer = charge("c1", "frais", "Loyer", 1500000, "2026-10");
    // This flag gives the line its "chaque mois" detail and makes the October rent come back as a
    // charge to confirm for November.
    loyer["chaque_mois"] = 1;
    Json annulee = charge("c2", "salaire", "Salaires", 2000000, "2026-11");
    annulee["annule_le"] = "2026-11-08T10:00:00Z";
    annulee["annule_motif"] = "saisie deux fois";
    Json auSommier = charge("c3", "frais", "Pompage", 300000, "2026-11");
    auSommier["rattachement"] = "sommier";
    auSommier["sommier_id"] = "s1";
    // The months are mixed on purpose in this order, so the grouping by month has to come from the
    // list itself.
    charges = Json::array({commission, facture, loyer, annulee, auSommier});
  }
  Json ecran() const { return ecranDesCharges(charges, sommiers, produits, "2026-11-20"); }
  // The filter, search and period travel together as one argument, while the page stays apart; it
  // counts from 1.
  Json liste(const char* filtre, const char* recherche, const socle::Periode& periode = TROIS_MOIS, std::int64_t page = 1) const {
    return listeDesCharges(charges, bons, sommiers, produits, {filtre, recherche, periode}, page);
  }
};

TEST(ListeDesCharges, ShowsEveryOriginMonthByMonthWithWhatEachLineIsAttachedTo) {
  const Registre r;
  const Json e = r.liste("toutes", "");
  EXPECT_EQ(e["nombre"], 5);
  ASSERT_EQ(e["mois"].size(), 2U);
  const Json& novembre = e["mois"][0];
  // The heading counts the cancelled salary among its 3 charges, although the total below leaves
  // its amount out.
  EXPECT_EQ(novembre["titre"], "Novembre 2026 · 3 charges");
  EXPECT_EQ(novembre["total"], socle::formaterFrancs(420000));  // the cancelled salary is not counted
  const Json& commission = novembre["lignes"][0];
  EXPECT_EQ(commission["type"], "Commission");
  EXPECT_EQ(commission["annulable"], false);
  EXPECT_EQ(commission["rattachement"]["numero"], "KVR/26/037");
  EXPECT_EQ(commission["rattachement"]["sous"], "06/11, Station Kaloum");
  const Json& annulee = novembre["lignes"][1];  // salaries before costs
  EXPECT_EQ(annulee["annulation"], "Annulé le 08/11 : saisie deux fois");
  // Entered by hand but already cancelled, so it can't be cancelled a second time. The rent
  // further down, entered and still valid, can.
  EXPECT_EQ(annulee["annulable"], false);
  EXPECT_EQ(novembre["lignes"][2]["rattachement"]["titre"], "Sommier S-26-003");
  EXPECT_EQ(novembre["lignes"][2]["rattachement"]["sous"], "Gasoil, MT Kaloum");
  const Json& octobre = e["mois"][1];
  // An invoice shows its own date, the 12th, while it is filed under the month of the charge.
  EXPECT_EQ(octobre["lignes"][0]["detail"], "facture FA-88, datée du 12/10/2026");
  EXPECT_EQ(octobre["lignes"][1]["detail"], "chaque mois");
  EXPECT_EQ(octobre["lignes"][1]["rattachement"]["titre"], "Mois d'octobre 2026");
  EXPECT_EQ(octobre["lignes"][1]["annulable"], true);
  const Json ecran = r.ecran();
  // Only the pumping cost c3 has a sommier; the footer counts charges, not sommiers.
  EXPECT_EQ(ecran["pied"], "1 charge rattachée à un sommier");
  EXPECT_EQ(ecran["chiffres"][0]["libelle"], "Charges de novembre");
  EXPECT_EQ(ecran["chiffres"][0]["valeur"], socle::formaterFrancs(420000));
  // The label elides before a vowel, "d'octobre" against "de novembre", so month names can't
  // simply be appended to a fixed text.
  EXPECT_EQ(ecran["chiffres"][1]["libelle"], "Charges d'octobre");
}

TEST(ListeDesCharges, CutsThePagesWithinAMonthAndKeepsItsHeadingWhole) {
  Registre r;
  // The 60 extra costs bring the register to 65 charges, 63 of them in November.
  for (int n = 0; n < 60; ++n) r.charges.push_back(charge(("p" + std::to_string(n)).c_str(), "frais", "Pièce", 1000, "2026-11"));
  const Json deuxieme = r.liste("toutes", "", TROIS_MOIS, 2);
  EXPECT_EQ(deuxieme["nombre"], 65);
  EXPECT_EQ(deuxieme["pages"], 2);
  ASSERT_EQ(deuxieme["mois"].size(), 2U);
  EXPECT_EQ(deuxieme["mois"][0]["titre"], "Novembre 2026 · 63 charges");
  // Pages hold 50 lines. The first takes 50 of November's 63, so the second opens with the 13 left
  // and ends with October's 2. The heading above still says 63, since it describes the month and
  // not the page.
  EXPECT_EQ(deuxieme["mois"][0]["lignes"].size(), 13U);
  EXPECT_EQ(deuxieme["mois"][1]["lignes"].size(), 2U);
  // A page past the end falls back to the last one instead of coming out empty.
  EXPECT_EQ(r.liste("toutes", "", TROIS_MOIS, 9)["page"], 2);
}

TEST(ListeDesCharges, FiltersByKindSearchAndPeriod) {
  const Registre r;
  // Each case gives the number of lines expected from one filter, search and period; its name is
  // printed when the count is wrong.
  struct Cas {
    const char* nom;
    const char* filtre;
    const char* recherche;
    socle::Periode periode;
    std::size_t lignes;
  } cas[] = {
      {"kind", "frais", "", TROIS_MOIS, 2},
      {"the note's station", "toutes", "kaloum", TROIS_MOIS, 1},
      {"the invoice's number", "toutes", "fa-88", TROIS_MOIS, 1},
      {"the sommier's code", "toutes", "S-26-003", TROIS_MOIS, 1},
      {"a month outside", "toutes", "", *socle::periodeDepuisCle("2026-09", "2026-11-20"), 0},
  };
  // Two cases say more than their names. "fa-88" finds "FA-88", so case is ignored. "kaloum" must
  // find only the commission, through its note's station, although the pumping cost hangs on a
  // sommier whose boat is MT Kaloum: the boat's name is not searched.
  for (const Cas& c : cas) {
    const Json e = r.liste(c.filtre, c.recherche, c.periode);
    EXPECT_EQ(e["nombre"], c.lignes) << c.nom;
  }
  // The rent exists but is of kind "frais", so kind and search must both match and nothing is
  // left.
  const Json vide = r.liste("salaire", "loyer");
  EXPECT_EQ(vide["vide"]["phrase"], "Aucune charge ne correspond à ces filtres dans la période affichée.");
  EXPECT_EQ(vide["vide"]["toutePeriode"], true);
  // The offer to look over the whole period is made only while the period is bounded; here it
  // already covers everything, and widening would add nothing.
  EXPECT_EQ(r.liste("salaire", "loyer", socle::TOUTE_LA_PERIODE)["vide"]["toutePeriode"], false);
}

TEST(EcranDesCharges, OffersLastMonthsMonthlyChargesAndListsTheFormsChoices) {
  const Json e = Registre().ecran();
  EXPECT_EQ(e["titreAConfirmer"], "À confirmer pour novembre");
  // Of October's two charges only the rent is monthly, and November has no rent yet, so it is the
  // single one proposed.
  ASSERT_EQ(e["aConfirmer"].size(), 1U);
  EXPECT_EQ(e["aConfirmer"][0]["id"], "c1");
  EXPECT_EQ(e["aConfirmer"][0]["texte"], "Loyer · " + socle::formaterFrancs(1500000) + " · Frais, comme en octobre 2026");
  EXPECT_EQ(e["moisDuFormulaire"][0], (Json{{"valeur", "2026-11"}, {"libelle", "Novembre 2026"}}));
  // The form offers the current month first and one other, not the three months of the list's
  // period.
  EXPECT_EQ(e["moisDuFormulaire"].size(), 2U);
  EXPECT_EQ(e["sommiersDuFormulaire"][0]["libelle"], "S-26-001 · Essence, MT Boké");  // open first
  const Json bons = bonsARattacher(Registre().bons);
  ASSERT_EQ(bons.size(), 1U);  // neither the cancelled note nor the one without number
  EXPECT_EQ(bons[0], (Json{{"valeur", "b1"}, {"libelle", "KVR/26/037 · 06/11, Station Kaloum"}, {"jour", "2026-11-06"}}));
}

// A note already priced. The result is passed in freely and doesn't follow from the sale, purchase
// and perequation beside it, so the screens must add up the given result and not recompute it. The
// number is padded with a single zero, which suits two digits: 37 gives KVR/26/037.
Json bonChiffre(const char* id, const char* jour, std::int64_t numero, const char* client, std::int64_t resultat) {
  return {{"id", id},
          {"numeroComplet", "KVR/26/0" + std::to_string(numero)},
          {"numero", numero},
          {"jour", jour},
          {"client_nom", client},
          {"station_nom", nullptr},
          {"destination_nom", "Kindia"},
          {"produit_id", "gasoil"},
          {"operation", {{"litres", 30000}, {"vente", 5000000}, {"achat", 4000000}, {"perequation", -100000},
                         {"resultat", resultat}, {"bonneZone", false}}}};
}

// With no note and no charge the two months must still appear with zeros, so the screen has a line
// for each. The 9 passed in is the hour shown in "au 20/11, 9 h".
TEST(EcranDuResultat, ListsTheCurrentAndPreviousMonthsEvenEmpty) {
  const Json e = moisDuResultat(Json::array(), Json::array(), Json::array(), "2026-11-20", 9, Json::array());
  ASSERT_EQ(e["mois"].size(), 2U);
  EXPECT_EQ(e["mois"][0]["nom"], "Novembre 2026");
  EXPECT_EQ(e["mois"][0]["sous"], "au 20/11, 9 h");
  EXPECT_EQ(e["mois"][1]["nom"], "Octobre 2026");
  EXPECT_EQ(e["mois"][1]["resultat"], "0");
  EXPECT_EQ(e["chiffres"][0]["libelle"], "Résultat de novembre, au 20/11");
  EXPECT_EQ(e["chiffres"][0]["detail"], "0 bon de livraison, moins " + socle::formaterFrancs(0) + " de charges");
  EXPECT_EQ(e["chiffres"][1]["libelle"], "Résultat d'octobre");
  EXPECT_EQ(operationsDuResultat(Json::array(), Json::array(), Json::array(), {TROIS_MOIS, "", false}, 1, Json::array(), "2026-11-20")["vide"],
            "Aucune opération ne correspond à ces filtres.");
}

// Two ways for a charge to weigh on the result: the rent counts against October as a whole, the
// guarding cost against delivery b1 and so against November.
TEST(EcranDuResultat, CountsChargesAgainstTheirMonthAndDelivery) {
  const Json bons = {bonChiffre("b2", "2026-11-06", 37, "Star Oil", 1000000),
                     bonChiffre("b1", "2026-11-02", 36, "Total", 800000)};
  Json loyer = charge("c1", "frais", "Loyer", 1500000, "2026-10");
  Json surLaLivraison = charge("c2", "frais", "Gardiennage", 200000, "2026-11");
  surLaLivraison["rattachement"] = "livraison";
  surLaLivraison["bon_livraison_id"] = "b1";
  const Json charges = {loyer, surLaLivraison};
  const Json e = moisDuResultat(bons, charges, Json::array(), "2026-11-20", 14, Json::array());
  // The notes come in newest first, yet their numbers are listed in rising order.
  EXPECT_EQ(e["mois"][0]["numeros"], "036 et 037");
  // 1 000 000 + 800 000 from the notes, less the 200 000 charged to b1.
  EXPECT_EQ(e["mois"][0]["resultat"], socle::formaterEntier(1600000));
  EXPECT_EQ(e["mois"][1]["resultat"], socle::formaterEntier(-1500000));  // charges and no note
  const Json operations = operationsDuResultat(bons, charges, Json::array(), {TROIS_MOIS, "", false}, 1, Json::array(), "2026-11-20");
  const Json& novembre = operations["mois"][0];
  EXPECT_EQ(novembre["titre"], "Novembre 2026 · 2 bons de livraison");
  // The result is before charges and the net after them: 1 800 000, then 1 600 000.
  EXPECT_EQ(novembre["resultat"], "Résultat " + socle::formaterEntier(1800000) + " · net " + socle::formaterEntier(1600000));
  EXPECT_EQ(novembre["lignes"][1]["charges"], socle::formaterEntier(-200000));
  EXPECT_EQ(novembre["lignes"][0]["destination"], "Kindia, hors bonne zone");
  EXPECT_EQ(novembre["lignes"][0]["perequationNegative"], true);

  // The third filter field asks for the oldest first. The search "total" finds the client "Total"
  // whatever the case, which leaves b1 alone.
  const Json ancien = operationsDuResultat(bons, Json::array(), Json::array(), {TROIS_MOIS, "total", true}, 1, Json::array(), "2026-11-20");
  EXPECT_EQ(ancien["nombre"], 1);
  EXPECT_EQ(ancien["mois"][0]["lignes"][0]["id"], "b1");
  const Json tous = operationsDuResultat(bons, Json::array(), Json::array(), {TROIS_MOIS, "", true}, 1, Json::array(), "2026-11-20");
  EXPECT_EQ(tous["mois"][0]["lignes"][0]["id"], "b1");  // the oldest first
}

TEST(EcranDuResultat, ShowsTheNoteToComeAtTheHeadOfTheCurrentMonthWhenTodayIsInThePeriodAndNothingIsSearched) {
  const Json bons = {bonChiffre("b2", "2026-11-06", 37, "Star Oil", 1000000),
                     bonChiffre("b1", "2026-11-02", 36, "Total", 800000),
                     bonChiffre("b0", "2026-10-15", 35, "Total", 500000)};
  // A note not yet issued, known only through its order. It carries its own priced operation,
  // whose 1 500 000 is the amount announced for November.
  const Json prevus = Json::array({{{"commandeId", "c16"}, {"commandeNumero", 16}, {"numeroComplet", "KVR/26/038"},
                                    {"clientNom", "Kaloum Pétrole"}, {"destinationNom", "Boké"}, {"produitId", "essence"},
                                    {"litres", 30000},
                                    {"operation", {{"litres", 30000}, {"vente", 5000000}, {"achat", 4000000},
                                                   {"perequation", -100000}, {"resultat", 1500000}, {"bonneZone", false}}}}});
  EXPECT_EQ(moisDuResultat(bons, Json::array(), Json::array(), "2026-11-20", 14, prevus)["prevu"],
            (Json{{"phrase", "Le bon de livraison du bon de commande n° 16, à traiter, ajoutera " +
                                 socle::formaterFrancs(1500000) + " au résultat de novembre."},
                  {"lien", "Nouveau bon de livraison"},
                  {"commandeId", "c16"}}));
  // Without a planned note the key is null and no sentence is built.
  EXPECT_TRUE(moisDuResultat(bons, Json::array(), Json::array(), "2026-11-20", 14, Json::array())["prevu"].is_null());

  const auto operations = [&](const socle::Periode& periode, const char* recherche, bool ancien) {
    return operationsDuResultat(bons, Json::array(), Json::array(), {periode, recherche, ancien}, 1, prevus, "2026-11-20");
  };
  const Json recent = operations(TROIS_MOIS, "", false);
  // The three notes and the planned one, which counts in the number of lines but not in the
  // month's sums.
  EXPECT_EQ(recent["nombre"], 4);
  const Json& novembre = recent["mois"][0];
  EXPECT_EQ(novembre["titre"], "Novembre 2026 · 2 bons de livraison émis et 1 prévu");
  // The heading's sums are the notes' alone.
  EXPECT_EQ(novembre["resultat"], "Résultat " + socle::formaterEntier(1800000) + " · net " + socle::formaterEntier(1800000));
  const Json& prevu = novembre["lignes"][0];
  EXPECT_EQ(prevu["prevu"], true);
  EXPECT_EQ(prevu["numero"], "KVR/26/038");
  EXPECT_EQ(prevu["jour"], "prévu, bon de commande 16");
  EXPECT_EQ(prevu["destination"], "Boké, hors bonne zone");
  EXPECT_EQ(prevu["resultat"], socle::formaterEntier(1500000));
  // A dot stands where a planned note has no charges or net to show, so it can't be mistaken for a
  // zero.
  EXPECT_EQ(prevu["charges"], "·");
  EXPECT_EQ(prevu["net"], "·");
  EXPECT_EQ(novembre["lignes"][1]["prevu"], false);

  const Json ancien = operations(TROIS_MOIS, "", true);
  EXPECT_EQ(ancien["mois"][1]["lignes"][0]["id"], "prevu:c16");  // at the head of November, after October
  EXPECT_EQ(ancien["mois"][1]["lignes"][1]["id"], "b1");
  EXPECT_EQ(operations(TROIS_MOIS, "star", false)["nombre"], 1);
  // October holds one note, and today, 20 November, lies outside the period, so the planned note
  // is left out.
  EXPECT_EQ(operations(socle::periodeDuMois(2026, 10), "", false)["nombre"], 1);
}

// The purchase price is the retail price less the distributor's margin, taken from the structure
// in force on the note's day.
TEST(BonsChiffres, KeepsTheNumberedPrintedNotesAtTheirDaysPrice) {
  const Json structures = {{{"regime_id", "ttc-reseau"}, {"produit_id", "gasoil"}, {"en_vigueur_le", "2026-01-01"},
                            {"prix_vente_detaillant", 1200000}, {"marge_distributeur", 50000}},
                           {{"regime_id", "ttc-reseau"}, {"produit_id", "gasoil"}, {"en_vigueur_le", "2026-11-05"},
                            {"prix_vente_detaillant", 1300000}, {"marge_distributeur", 50000}}};
  // Only the day, number, printing and cancellation vary. The selling price is the same on every
  // note, so a difference in purchase can come only from the structures.
  const auto bon = [](const char* id, const char* jour, Json numero, Json imprime, Json annule) {
    return Json{{"id", id}, {"numeroComplet", id}, {"numero", numero}, {"date_bon", jour}, {"regime_id", "ttc-reseau"},
                {"produit_id", "gasoil"}, {"quantite_litres", 10000}, {"prix_vente", 1300000},
                {"tarif_destination", 0}, {"perequation", 0}, {"imprime_le", imprime}, {"annule_le", annule},
                {"client_nom", "Total"}, {"destination_nom", "Kindia"}};
  };
  const Json bons = {bon("avant", "2026-11-02", 1, "2026-11-02T08:00:00Z", nullptr),
                     bon("apres", "2026-11-06", 2, "2026-11-06T08:00:00Z", nullptr),
                     bon("annule", "2026-11-07", 3, "2026-11-07T08:00:00Z", "2026-11-07T09:00:00Z"),
                     bon("non-imprime", "2026-11-08", 4, nullptr, nullptr)};
  const Json chiffres = bonsChiffres(bons, structures);
  ASSERT_EQ(chiffres.size(), 2U);
  // The cancelled note and the unprinted one are gone, and the newest comes first although it was
  // given second.
  EXPECT_EQ(chiffres[0]["id"], "apres");
  // From 5 November: (1 300 000 - 50 000) / 100 = 12 500 a litre, times 10 000 litres. The note of
  // 2 November still uses January's structure: 11 500 × 10 000 = 115 000 000.
  EXPECT_EQ(chiffres[0]["operation"]["achat"], 125000000);
  EXPECT_EQ(chiffres[1]["operation"]["achat"], 115000000);
}

}  // namespace
}  // namespace ambrelune::marketeur
