/*
 * Checks the JSON that the phone screens are built from: the home figures, the trip and invoice
 * lists, the unloading form, its confirmation and the figures read back. Small builders make rows
 * as the larger lists would answer them, each test overrides the fields its case turns on, and the
 * results are compared with the exact French text, spaces included. The current day is passed in
 * as a fixed date, so ages such as "10 jours" stay the same whenever the tests run. The last tests
 * share one loaded trip and follow it from typing the unloaded litres to reading them back.
 */
#include "transport/ecrans_du_telephone.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "transport/depotage_au_telephone.h"

namespace ambrelune::transport {
namespace {
// Apart from the other tests of the folder, built with them in one unit.
namespace essai_des_ecrans_du_telephone {

// Ages and delays below are counted to this day: a trip unloaded on 2026-10-30 is 10 days old, one
// unloaded on 2026-11-08 is 1 day old. Moving it changes the expected phrases.
constexpr std::string_view AUJOURDHUI = "2026-11-09";
// The two spaces are different characters that look alike in an editor, and comparison is exact.
// In "30 000 L" the narrow one, U+202F, splits the thousands and U+00A0 comes before the L.
const std::string nb = "\u202F";  // inside figures
const std::string ns = "\u00A0";  // before a unit

// The expected texts shorten these names: this station reads "Coyah", while the next one reads
// "Minière" on the home screen and "Minière, Conakry" in the trip list. The pair covers a name
// that holds its town and a name that doesn't.
const Json COYAH = {{"nom", "Station de Coyah Carrefour"}, {"genre", "station"}, {"localite", "Coyah"}};
const Json MINIERE = {{"nom", "Station de la Minière"}, {"genre", "station"}, {"localite", "Conakry"}};
const Json ALPHA = {{"nom", "Alpha"}, {"telephone", "622123456"}};

// A trip as voyagesDeLaListe answers it, with what the phone reads of it.
Json voyage(const char* numero, const char* etape, const Json& plus = Json::object()) {
  // The defaults describe a trip with a driver and a station but with no loading or unloading
  // date, neither invoiceable nor late. The stage isn't derived from the dates, so a test that
  // passes "retour_attendu" has to give the unloading date itself when the age is shown.
  Json v = {{"id", std::string("v-") + numero}, {"numero_bon", numero}, {"date_bon", "2026-11-02"}, {"etape", etape},
            {"litres_bon", 30000}, {"station", COYAH}, {"chauffeur", ALPHA}, {"charge_le", nullptr},
            {"depote_le", nullptr}, {"facturable", false}, {"retourEnRetard", false}};
  // The merge is shallow: a nested object such as the station is replaced whole, and an explicit
  // null replaces the default instead of being skipped. That is how a test removes the driver or
  // the station.
  v.update(plus);
  return v;
}

// The amount still to receive goes in as already computed, so these tests check how the phone sums
// and words it, not how an invoice is calculated.
Json facture(const char* numero, const char* etat, const char* datee, std::int64_t aRecevoir, const Json& voyages) {
  return {{"id", std::string("f-") + numero}, {"numero", numero}, {"etat", etat}, {"datee_du", datee},
          {"calcul", {{"aRecevoir", aRecevoir}}}, {"voyages", voyages}};
}

// Turns an object of plate to number of papers to settle into the list of trucks that the home
// screen reads, so {"RC 1180 AB": 2} gives one truck with aRegler 2.
Json parcDe(const Json& aRegler) {
  Json camions = Json::array();
  for (const auto& [immatriculation, n] : aRegler.items()) camions.push_back({{"immatriculation", immatriculation}, {"aRegler", n}});
  return {{"camions", camions}};
}

// No driver has anything to settle here, which gives the value "0" and "rien à régler" in the home
// test.
const Json SANS_CHAUFFEURS = {{"chauffeurs", Json::array()}, {"delaiAlerteJours", 30}};

TEST(AccueilDuTelephone, SaysTheTripsUnderWayTheReturnsTheNotesToInvoiceAndTheMoney) {
  // The rows come newest first and mix the stages on purpose. The cancelled 037 must show up in no
  // figure, 036 has no driver to call, and 030 counts twice: as a return to hand over and as a
  // note to invoice.
  const Json voyages = Json::array({
      voyage("041", "termine", {{"facturable", true}}),
      voyage("040", "a_charger", {{"date_bon", "2026-11-05"}, {"station", MINIERE}}),
      voyage("038", "en_route"),
      voyage("037", "annule"),
      voyage("036", "en_route", {{"chauffeur", nullptr}}),
      voyage("030", "retour_attendu", {{"charge_le", "2026-10-29"}, {"depote_le", "2026-10-30"}, {"facturable", true}}),
  });
  // Two invoices are to be received, one is blocked and one is paid. The expected sum is 2 000 000
  // + 1 510 000 = 3 510 000: the 500 000 of the blocked F-11 stays out of it, though the phrase
  // still names that invoice.
  const Json factures = Json::array({
      facture("F-12", "a_recevoir", "2026-11-05", 2000000, Json::array()),
      facture("F-11", "bloquee", "2026-11-01", 500000, Json::array()),
      facture("F-10", "a_recevoir", "2026-10-20", 1510000, Json::array()),
      facture("F-09", "payee", "2026-10-01", 0, Json::array()),
  });
  const Json a = accueilDuTelephone(voyages, factures, SANS_CHAUFFEURS, parcDe({{"RC 4521 AE", 0}, {"RC 1180 AB", 2}}), AUJOURDHUI);
  // The phrase gives the numbers in ascending order, 036 before 038, although the rows arrive the
  // other way round. The trip lines checked below keep the order of the rows within a stage.
  EXPECT_EQ(a["enCours"], Json({{"valeur", "3"}, {"phrase", "036 et 038 en route · 040 pas encore chargé"}}));
  // From 30 October to 9 November is 10 days. The alert is expected although retourEnRetard is
  // false on this trip, so on the home screen it doesn't hang on that flag.
  EXPECT_EQ(a["aRetourner"], Json({{"valeur", "1"}, {"phrase", "030, livré le 30/10, 10 jours"}, {"alerte", true}}));
  // Trips on the road come before the one not yet loaded, although 040 stands ahead of them in the
  // input. The end of the second line depends on the stage: the unloading to come for a trip on
  // the road, the date of the note for one still to load. Without a driver the field is null, not
  // an empty object.
  EXPECT_EQ(a["voyagesEnCours"], Json::parse(R"({"nombre": 3, "lignes": [
      {"id": "v-038", "titre": "038", "sous": "Coyah · 30)" + nb + "000" + ns + R"(L · dépotage",
       "pastille": {"libelle": "En route", "ton": "pe"}, "chauffeur": {"nom": "Alpha", "telephone": "622123456"}},
      {"id": "v-036", "titre": "036", "sous": "Coyah · 30)" + nb + "000" + ns + R"(L · dépotage",
       "pastille": {"libelle": "En route", "ton": "pe"}, "chauffeur": null},
      {"id": "v-040", "titre": "040", "sous": "Minière · 30)" + nb + "000" + ns + R"(L · bon de livraison du 05/11",
       "pastille": {"libelle": "Pas encore chargé", "ton": "at"}, "chauffeur": {"nom": "Alpha", "telephone": "622123456"}}]})"));
  EXPECT_EQ(a["aFacturer"], Json({{"valeur", "2"}, {"phrase", "030 et 041, livrés et signés"}}));
  EXPECT_EQ(a["aRecevoir"], Json({{"valeur", "3" + nb + "510" + nb + "000"}, {"phrase", "F-12, F-10 · F-11 bloquée"}}));
  EXPECT_EQ(a["chauffeurs"], Json({{"valeur", "0"}, {"phrase", "rien à régler"}}));
  // The truck with 0 papers is left out of the phrase; only the plate that has something to settle
  // is named.
  EXPECT_EQ(a["papiers"], Json({{"phrase", "2 papiers à régler sur le RC 1180 AB"}, {"alerte", true}}));
}

TEST(AccueilDuTelephone, SaysWhenNothingWaits) {
  // Both lists hold a row, but a cancelled trip and a paid invoice leave nothing to do. The empty
  // phrases must therefore come from counting what is pending, not from finding the lists empty.
  const Json a = accueilDuTelephone(Json::array({voyage("037", "annule")}),
                                    Json::array({facture("F-09", "payee", "2026-10-01", 0, Json::array())}), SANS_CHAUFFEURS,
                                    parcDe({{"RC 4521 AE", 0}}), AUJOURDHUI);
  EXPECT_EQ(a["enCours"]["phrase"], "Aucun voyage en cours");
  EXPECT_EQ(a["aRetourner"], Json({{"valeur", "0"}, {"phrase", "Tous les bons de retour sont remis"}, {"alerte", false}}));
  EXPECT_EQ(a["voyagesEnCours"], Json({{"nombre", 0}, {"lignes", Json::array()}}));
  EXPECT_EQ(a["aFacturer"]["phrase"], "Aucun bon de livraison livré et signé à facturer");
  EXPECT_EQ(a["aRecevoir"], Json({{"valeur", "0"}, {"phrase", "Aucune facture à recevoir"}}));
  EXPECT_EQ(a["papiers"], Json({{"phrase", "Papiers à jour"}, {"alerte", false}}));
}

TEST(VoyagesDuTelephone, EachListKeepsItsTripsThoseOnTheRoadFirst) {
  // The cancelled 035 is expected in none of the three lists. 039 and 038 differ by the late flag,
  // which turns the badge from "al" to "er", and 038 has no station, so its second line must start
  // at the litres without a stray separator.
  const Json voyages = Json::array({
      voyage("041", "termine"),
      voyage("040", "a_charger", {{"date_bon", "2026-11-05"}, {"station", MINIERE}}),
      voyage("039", "retour_attendu", {{"depote_le", "2026-10-30"}, {"retourEnRetard", true}}),
      voyage("038", "retour_attendu", {{"depote_le", "2026-11-08"}, {"station", nullptr}}),
      voyage("036", "en_route"),
      voyage("035", "annule"),
  });
  struct Cas {
    const char* onglet;
    const char* titre;
    std::vector<std::string> lignes;  // titre | sous | pastille ton | appel
  };
  // Flattens a line into one string so that a failure shows the whole line at once. "appel" is
  // added when the line carries a driver; the finished trip 041 has one in its row, yet its line
  // is expected without.
  const auto vu = [](const Json& l) {
    return l["titre"].get<std::string>() + " | " + l["sous"].get<std::string>() + " | " + l["pastille"]["libelle"].get<std::string>() +
           " " + l["pastille"]["ton"].get<std::string>() + (l["chauffeur"].is_null() ? "" : " | appel");
  };
  const std::string litres = "30" + nb + "000" + ns + "L";
  for (const Cas& c : {
           Cas{"en_cours", "En cours",
               {"036 | Coyah · " + litres + " | En route pe | appel",
                "040 | Minière, Conakry · " + litres + " · daté du 05/11 | Pas encore chargé at | appel"}},
           Cas{"a_retourner", "À retourner",
               {"039 | Coyah · " + litres + " | 10 jours er | appel", "038 | " + litres + " | 1 jour al | appel"}},
           Cas{"termines", "Terminés", {"041 | Coyah · " + litres + " | Terminé ok"}},
       }) {
    const Json liste = voyagesDuTelephone(voyages, c.onglet, AUJOURDHUI, 1);
    EXPECT_EQ(liste["titre"], c.titre);
    EXPECT_EQ(liste["nombre"], c.lignes.size());
    std::vector<std::string> lignes;
    for (const Json& l : liste["lignes"]) lignes.push_back(vu(l));
    EXPECT_EQ(lignes, c.lignes) << c.onglet;
  }
  // The stage "annule" exists on trips but has no list on the phone, so an unknown tab is refused
  // instead of answering an empty list.
  EXPECT_THROW(voyagesDuTelephone(voyages, "annules", AUJOURDHUI, 1), std::invalid_argument);
}

TEST(VoyagesDuTelephone, ShowsALongListByPagesOfFifty) {
  Json voyages = Json::array();
  // All sixty rows share the same number and id, and all must be counted. With 50 to a page, page
  // 2 holds the last 10, while "nombre" stays the total of 60 and not the size of the page.
  for (int i = 0; i < 60; ++i) voyages.push_back(voyage("100", "termine"));
  const Json page = voyagesDuTelephone(voyages, "termines", AUJOURDHUI, 2);
  EXPECT_EQ(page["nombre"], 60);
  EXPECT_EQ(page["lignes"].size(), 10U);
  EXPECT_EQ(page["page"], 2);
  EXPECT_EQ(page["pages"], 2);
}

TEST(FacturesDuTelephone, GroupsByMonthLatestFirstOrByEachTruckOfTheNotes) {
  // F-12 carries notes of two trucks, F-11 a note of one of them, and F-10 a note without a truck.
  // Grouped by truck, F-12 must therefore appear under both plates, and F-10 in a group whose
  // title is empty and which comes first.
  const Json surA = voyage("036", "termine", {{"camion", {{"immatriculation", "RC 4521 AE"}}}});
  const Json surB = voyage("038", "termine", {{"camion", {{"immatriculation", "RC 1180 AB"}}}});
  const Json sansCamion = voyage("030", "termine", {{"camion", nullptr}});
  const Json factures = Json::array({
      facture("F-12", "payee", "2026-11-05", 0, Json::array({surA, surB})),
      facture("F-11", "bloquee", "2026-10-20", 500000, Json::array({surA})),
      facture("F-10", "a_remettre", "2026-11-01", 1510000, Json::array({sansCamion})),
  });
  const auto groupes = [&](const char* grouper) {
    std::vector<std::string> vus;
    // The answer is kept in a local because the loop runs over a part of it; looping straight over
    // the part of a temporary could leave the loop reading a destroyed object.
    const Json liste = facturesDuTelephone(factures, Json::array(), grouper, 1);
    for (const Json& g : liste["groupes"]) {
      std::string vu = "[" + g["titre"].get<std::string>() + "] " + std::to_string(g["nombre"].get<int>()) + " " +
                       g["ton"].get<std::string>() + ":";
      for (const Json& l : g["lignes"]) vu += " " + l["titre"].get<std::string>() + " (" + l["pastille"]["libelle"].get<std::string>() + ")";
      vus.push_back(vu);
    }
    return vus;
  };
  // The colour of a group follows its invoices: a blocked one gives "al", a paid one beside one to
  // hand over gives "pe", and the group by truck below gives "ok" when its single invoice is paid.
  // A line names its note when there is one and gives the count when there are several.
  EXPECT_EQ(groupes("mois"), (std::vector<std::string>{
                                 "[Novembre 2026] 2 pe: F-12 · 2 bons de livraison (Payée) F-10 · bon de livraison 030 (À remettre)",
                                 "[Octobre 2026] 1 al: F-11 · bon de livraison 036 (Bloquée)"}));
  EXPECT_EQ(groupes("camion"), (std::vector<std::string>{
                                   "[] 1 pe: F-10 · bon de livraison 030 (À remettre)",
                                   "[RC 1180 AB] 1 ok: F-12 · 2 bons de livraison (Payée)",
                                   "[RC 4521 AE] 2 al: F-12 · 2 bons de livraison (Payée) F-11 · bon de livraison 036 (Bloquée)"}));
  const Json ligne = facturesDuTelephone(factures, Json::array(), "mois", 1)["groupes"][1]["lignes"][0];
  EXPECT_EQ(ligne["sous"], "500" + nb + "000" + ns + "GNF");
  EXPECT_EQ(ligne["pastille"], Json({{"libelle", "Bloquée"}, {"ton", "al"}}));
  // The phone groups by month or by truck. "marketeur", which the full invoice list accepts as a
  // grouping, is refused here.
  EXPECT_THROW(facturesDuTelephone(factures, Json::array(), "marketeur", 1), std::invalid_argument);
}

TEST(FacturesDuTelephone, EveryStateHasItsBadgeAndTheNotesToInvoiceFollow) {
  struct Cas {
    const char* etat;
    Json pastille;
  };
  for (const Cas& c : {Cas{"annulee", {{"libelle", "Annulée"}, {"ton", "at"}}}, Cas{"bloquee", {{"libelle", "Bloquée"}, {"ton", "al"}}},
                       Cas{"a_remettre", {{"libelle", "À remettre"}, {"ton", "pe"}}},
                       Cas{"a_recevoir", {{"libelle", "À recevoir"}, {"ton", "pe"}}},
                       Cas{"payee_en_partie", {{"libelle", "Payée en partie"}, {"ton", "al"}}},
                       Cas{"payee", {{"libelle", "Payée"}, {"ton", "ok"}}}}) {
    // Each state runs on an invoice of its own, so its line is the first of the first group. The
    // trip on the road isn't invoiceable yet: it leaves the value at "0" but is announced in the
    // phrase as the next one to come.
    const Json liste = facturesDuTelephone(Json::array({facture("F-1", c.etat, "2026-11-05", 0, Json::array({voyage("036", "termine")}))}),
                                           Json::array({voyage("040", "en_route")}), "mois", 1);
    EXPECT_EQ(liste["groupes"][0]["lignes"][0]["pastille"], c.pastille) << c.etat;
    EXPECT_EQ(liste["aFacturer"], Json({{"valeur", "0"}, {"phrase", "le 040 dès son dépotage"}}));
  }
}

// Shared by the remaining tests. The price is in hundredths of a franc per litre: 1 170 000 stands
// for 11 700 GNF, so 300 L missing cost 300 × 11 700 = 3 510 000 GNF.
const Json EN_ROUTE = {{"litres_bon", 30000}, {"charge_litres", 30000}, {"chauffeur", {{"nom", "Alpha"}}},
                       {"marketeur", {{"prix_contre_plein", 1170000}}}};

TEST(SaisieDuDepotageAuTelephone, SaysTheShortageAndWhatTheDriverIsCharged) {
  struct Cas {
    Json voyage, saisie, attendu;
  };
  Json sansNom = EN_ROUTE;
  sansNom["chauffeur"] = nullptr;
  const std::string trois = "300" + ns + "L";
  const std::string retenus = "soit 3" + nb + "510" + nb + "000" + ns + "GNF retenus ";
  // A null contrePlein means nothing was typed, and the shortage is proposed: 30 000 − 29 700 =
  // 300. A typed 0 is kept as an answer and nothing is withheld. In the result, regleSurPlace
  // doesn't echo the entry: it is true when litres are missing and false otherwise, so 30 100 L
  // gives false although the entry said true.
  for (const Cas& c : {
           Cas{EN_ROUTE, {{"depote", 29700}, {"contrePlein", nullptr}, {"regleSurPlace", false}},
               {{"manquant", {{"texte", trois}, {"ton", "er"}}}, {"contrePlein", 300}, {"retenus", retenus + "à Alpha"},
                {"dePlus", nullptr}, {"regleSurPlace", true}}},
           Cas{sansNom, {{"depote", 29700}, {"contrePlein", nullptr}, {"regleSurPlace", false}},
               {{"manquant", {{"texte", trois}, {"ton", "er"}}}, {"contrePlein", 300}, {"retenus", retenus + "au chauffeur"},
                {"dePlus", nullptr}, {"regleSurPlace", true}}},
           Cas{EN_ROUTE, {{"depote", 29700}, {"contrePlein", nullptr}, {"regleSurPlace", true}},
               {{"manquant", {{"texte", trois}, {"ton", "er"}}}, {"contrePlein", 300}, {"retenus", nullptr}, {"dePlus", nullptr},
                {"regleSurPlace", true}}},
           Cas{EN_ROUTE, {{"depote", 29700}, {"contrePlein", 0}, {"regleSurPlace", false}},
               {{"manquant", {{"texte", trois}, {"ton", "er"}}}, {"contrePlein", 0}, {"retenus", nullptr}, {"dePlus", nullptr},
                {"regleSurPlace", true}}},
           Cas{EN_ROUTE, {{"depote", 30100}, {"contrePlein", nullptr}, {"regleSurPlace", true}},
               {{"manquant", {{"texte", "0" + ns + "L"}, {"ton", "ok"}}}, {"contrePlein", 0}, {"retenus", nullptr},
                {"dePlus", "30" + nb + "100" + ns + "L dépotés pour 30" + nb + "000" + ns + "L chargés : 100" + ns + "L de plus."},
                {"regleSurPlace", false}}},
           Cas{EN_ROUTE, {{"depote", nullptr}, {"contrePlein", nullptr}, {"regleSurPlace", false}},
               {{"manquant", nullptr}, {"contrePlein", nullptr}, {"retenus", nullptr}, {"dePlus", nullptr}, {"regleSurPlace", false}}},
       }) {
    EXPECT_EQ(saisieDuDepotageAuTelephone(c.voyage, c.saisie), c.attendu) << c.saisie.dump();
  }
}

TEST(DepotageEnregistreAuTelephone, SaysTheUnloadingTheShortageAndWhoPaysIt) {
  struct Cas {
    Json depotage;
    std::string phrase;
  };
  // The litres missing and the litres charged are worded apart: with 300 missing and 0 charged,
  // the sentence stops after the shortage. Nothing is said of a shortage when the 30 000 loaded
  // litres were all unloaded. The driver isn't named here, unlike in the form above.
  for (const Cas& c : {
           Cas{{{"depote_litres", 29700}, {"contre_plein_litres", 300}, {"contre_plein_regle_sur_place", false}},
               "Dépotage enregistré : 29" + nb + "700" + ns + "L, manquant 300" + ns + "L, 3" + nb + "510" + nb + "000" + ns +
                   "GNF retenus au chauffeur."},
           Cas{{{"depote_litres", 29700}, {"contre_plein_litres", 300}, {"contre_plein_regle_sur_place", true}},
               "Dépotage enregistré : 29" + nb + "700" + ns + "L, manquant 300" + ns + "L, réglé sur place au gérant."},
           Cas{{{"depote_litres", 29700}, {"contre_plein_litres", 0}, {"contre_plein_regle_sur_place", false}},
               "Dépotage enregistré : 29" + nb + "700" + ns + "L, manquant 300" + ns + "L."},
           Cas{{{"depote_litres", 30000}, {"contre_plein_litres", 0}, {"contre_plein_regle_sur_place", false}},
               "Dépotage enregistré : 30" + nb + "000" + ns + "L."},
       }) {
    EXPECT_EQ(depotageEnregistreAuTelephone(EN_ROUTE, c.depotage), c.phrase);
  }
}

TEST(ChiffresDuVoyageAuTelephone, ReadsTheLoadAndOnceLoadedTheUnloadingBack) {
  const std::string litres = "30" + nb + "000" + ns + "L";
  // Before loading there is no unloading block at all, null and not a list of dashes, and the
  // quantity shown is the one of the delivery note. Once loaded, the block appears with "—" for
  // each figure still unknown.
  Json pasCharge = EN_ROUTE;
  pasCharge["charge_litres"] = nullptr;
  EXPECT_EQ(chiffresDuVoyageAuTelephone(pasCharge),
            Json({{"voyage", Json::array({{{"libelle", "Quantité du bon de livraison"}, {"valeur", litres}, {"ton", nullptr}},
                                          {{"libelle", "Chauffeur"}, {"valeur", "Alpha"}, {"ton", nullptr}}})},
                  {"depotage", nullptr}}));
  const auto depotage = [](const Json& v) {
    std::vector<std::string> lus;
    const Json chiffres = chiffresDuVoyageAuTelephone(v);
    for (const Json& c : chiffres["depotage"])
      lus.push_back(c["libelle"].get<std::string>() + " " + c["valeur"].get<std::string>() + (c["ton"].is_null() ? "" : " " + c["ton"].get<std::string>()));
    return lus;
  };
  EXPECT_EQ(depotage(EN_ROUTE), (std::vector<std::string>{"Quantité dépotée —", "Manquant —",
                                                         "Contre-plein à la charge du chauffeur —",
                                                         "Bon de livraison signé par le gérant Pas encore"}));
  Json depote = EN_ROUTE;
  // The flags come here as 0 and 1, as database columns give them, and must read like booleans.
  // Settled on the spot, the third line changes its label and not just its value.
  depote.update({{"depote_litres", 29700}, {"contre_plein_litres", 300}, {"contre_plein_regle_sur_place", 1}, {"bon_signe", 1}});
  EXPECT_EQ(depotage(depote), (std::vector<std::string>{"Quantité dépotée 29" + nb + "700" + ns + "L", "Manquant 300" + ns + "L er",
                                                       "Réglé sur place au gérant 300" + ns + "L",
                                                       "Bon de livraison signé par le gérant Oui"}));
  // A known shortage of zero must read "0 L" with the tone "ok", not the dash kept for figures
  // that aren't known yet.
  depote.update({{"depote_litres", 30000}, {"contre_plein_litres", 0}, {"contre_plein_regle_sur_place", 0}});
  EXPECT_EQ(depotage(depote)[1], "Manquant 0" + ns + "L ok");
  EXPECT_EQ(chiffresDuVoyageAuTelephone(depote)["voyage"][0]["libelle"], "Chargé au dépôt");
}

}  // namespace essai_des_ecrans_du_telephone
}  // namespace
}  // namespace ambrelune::transport
