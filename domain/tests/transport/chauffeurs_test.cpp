/*
 * Checks the functions that turn driver, trip and settlement rows into screen data and into lists
 * of writes. Small builders make the JSON rows, and chauffeursVus joins them for a given day into
 * one entry per driver. That view goes whole to listeDesChauffeurs, while ficheDuChauffeur,
 * ecranReglerLeDecompte and montantDuReglement take a single driver out of it. The lot functions
 * are fed a typed form or a driver's statement, and the tests look at the order and content of the
 * writes they return. The day and the time are passed in as arguments, so the expected dates do
 * not move with the clock.
 */
#include <gtest/gtest.h>

#include "socle/societe_de_test.h"
#include "transport/chauffeurs_vus.h"
#include "transport/fiche_chauffeur.h"
#include "transport/gestes_chauffeurs.h"
#include "transport/liste_chauffeurs.h"
#include "transport/regler_le_decompte.h"

namespace ambrelune::transport {
namespace {
// Apart from the other tests of the folder, built with them in one unit.
namespace essai_des_chauffeurs {

using namespace socle;
using namespace socle::essai;

// The tests compare drivers, trucks and marketers by these ids, so the numbers given to uuid must
// differ from one another.
const std::string MAMADOU = uuid(1), BINTA = uuid(2), SORY = uuid(3);
const std::string CAMION_T = uuid(10), CAMION_U = uuid(11);
const std::string MARKETEUR = uuid(20);
// Ids handed to the lot functions for rows about to be created: NOUVEAU serves as the new driver
// or the new settlement, LIGNE as the first line of a settlement.
const std::string NOUVEAU = uuid(99), LIGNE = uuid(98);
// Many expected texts are counted from this day: the month's salary falls due on 31/10, and a
// licence ending on 2026-11-14 has exactly 30 days left (16 in October, 14 in November). Moving it
// means recomputing them.
constexpr std::string_view AUJOURDHUI = "2026-10-15";

// An active driver paid by the trip, with no usual truck and a licence good until 2028, so none of
// the licence warnings appear unless a test asks for them. The phone is held as bare digits, which
// the card later shows as 622 12 34 56.
Json chauffeur(const std::string& id, const char* nom, const Json& plus = Json::object()) {
  Json c = {{"id", id},
            {"transporteur_id", nullptr},
            {"nom", nom},
            {"telephone", "622123456"},
            {"permis", "GN-1"},
            {"permis_categorie", "C"},
            {"permis_valable_jusquau", "2028-01-01"},
            {"camion_habituel_id", nullptr},
            {"mode_paie", "prime"},
            {"salaire_mensuel", nullptr},
            {"actif", 1}};
  // A key in plus replaces the default of the same name and the other defaults stay, so a test
  // states just what matters to it. Passing null for a key is how a test blanks a default.
  c.update(plus);
  return c;
}

// A trip as the list reads it, unloaded and signed, a bonus of 100 000 to its driver.
Json voyage(const char* numero, const std::string& chauffeurId, const Json& plus = Json::object()) {
  // The id is "v-" followed by the note number, and the tests rely on that: a settlement line or a
  // tick names a trip as "v-KVR/26/036". Marketer, destination and station come already joined, as
  // nested objects, and loading and unloading both stand at 33,000 L, so there is no shortage by
  // default.
  Json v = {{"id", std::string("v-") + numero},
            {"numero_bon", numero},
            {"date_bon", "2026-10-02"},
            {"chauffeur_id", chauffeurId},
            {"destination_id", "siguiri"},
            {"prime", 100000},
            {"frais_mission", 0},
            {"frais_au", "forfait"},
            {"charge_litres", 33000},
            {"charge_le", "2026-10-02"},
            {"depote_litres", 33000},
            {"depote_le", "2026-10-03"},
            {"contre_plein_litres", 0},
            {"marketeur", {{"id", MARKETEUR}, {"prix_contre_plein", 1170000}}},
            {"destination", {{"id", "siguiri"}, {"nom", "Siguiri"}}},
            {"station", {{"localite", "Kankan"}}},
            {"duTrajet", Json::array()}};
  v.update(plus);
  return v;
}

// Short way to the joined view for tests that need no settlement lines. The day can be changed
// because the salary and the licence badge both depend on it.
Json vus(const Json& chauffeurs, const Json& voyages = Json::array(), const Json& reglements = Json::array(),
         std::string_view jour = AUJOURDHUI) {
  // The tables are told apart by position alone: drivers, trips, settlements, then settlement
  // lines in fourth place, and the settings with their 30 days of licence warning in seventh.
  // Swapping two of them would still compile, since they are all Json.
  return chauffeursVus({chauffeurs, voyages, reglements, Json::array(), Json::array(), Json::array(),
                        Json::array({{{"alerte_papier_jours", 30}}})},
                       jour);
}

// Gives a reference into v, which must hold at least one driver. When v is a temporary, the
// reference lasts until the end of the full expression, so tests that keep the driver longer copy
// it into a Json, or keep the view in a named variable.
const Json& premier(const Json& v) { return v["chauffeurs"][0]; }

TEST(ChauffeursVus, PhraseOfWhatRemainsNamesTheWholeNoteNumbersThenTheSalaryElseNothing) {
  // The notes are given as 038 then 036 and the sentence names them in rising order. KVR/26/040 is
  // cancelled through annule_le and must not be named.
  const Json deux = vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}),
                        Json::array({voyage("KVR/26/038", MAMADOU), voyage("KVR/26/036", MAMADOU),
                                     voyage("KVR/26/040", MAMADOU, {{"annule_le", "2026-10-03T08:00:00Z"}})}));
  EXPECT_EQ(phraseARegler(premier(deux)), "prime des KVR/26/036 et KVR/26/038, à son retour");
  // A driver on salary still gets his mission expenses trip by trip. With salaire_mensuel left
  // null there is no salary to announce, so the 50,000 of expenses are what the sentence names.
  const Json un = vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"mode_paie", "salaire"}})}),
                      Json::array({voyage("KVR/26/036", MAMADOU, {{"prime", 0}, {"frais_mission", 50000}})}));
  EXPECT_EQ(phraseARegler(premier(un)), "frais de mission du KVR/26/036, à son retour");
  // With no trip to settle, the sentence falls back on the salary. The month and its last day come
  // from the day passed in: 2026-10-15 gives octobre and 31/10.
  const Json salarie =
      vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"mode_paie", "salaire"}, {"salaire_mensuel", 1500000}})}));
  EXPECT_EQ(phraseARegler(premier(salarie)), "salaire de octobre au 31/10");
  EXPECT_EQ(phraseARegler(premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")})))), "rien à régler");
}

TEST(ChauffeursVus, GathersEachDriversTripsNotCancelledWithTheirLinesAndWhereHeIs) {
  // The settlement row carries just the amount handed over and the balance. What it paid for is in
  // the settlement line passed in fourth place below, which ties r1 to the trip v-KVR/26/036.
  const Json reglements = Json::array({{{"id", "r1"}, {"chauffeur_id", MAMADOU}, {"date_reglement", "2026-10-04"},
                                        {"verse", 100000}, {"solde_reporte", 0}, {"cree_le", "2026-10-04T10:00:00Z"}}});
  // Loaded on 2 October with both unloading fields null: that combination is what puts the driver
  // on the road.
  Json enRoute = voyage("KVR/26/041", MAMADOU, {{"depote_litres", nullptr}, {"depote_le", nullptr}});
  // Both the loading and the unloading fields are null, so this trip has not started. It can be
  // the driver's next trip, but it earns nothing in the statement yet.
  Json aCharger = voyage("KVR/26/045", MAMADOU, {{"date_bon", "2026-10-20"}, {"charge_litres", nullptr},
                                                 {"charge_le", nullptr}, {"depote_litres", nullptr}, {"depote_le", nullptr}});
  Json plusTard = aCharger;
  plusTard["id"] = "v-tard";
  plusTard["date_bon"] = "2026-10-25";
  // Built without vus because this test needs the settlement line, and the settings table is left
  // empty on purpose.
  const Json v = chauffeursVus(
      {Json::array({chauffeur(MAMADOU, "Mamadou Diallo"), chauffeur(BINTA, "Binta Camara")}),
       Json::array({voyage("KVR/26/036", MAMADOU), plusTard, enRoute, aCharger}), reglements,
       Json::array({{{"reglement_id", "r1"}, {"voyage_id", "v-KVR/26/036"}, {"du", 100000}, {"frais_reels", 0},
                     {"retenu", 0}, {"retenu_litres", 0}}}),
       Json::array(), Json::array(), Json::array()},
      AUJOURDHUI);
  // The settings table passed above has no row, so 30 is the value taken when the setting is
  // absent, not one read from the test's data.
  EXPECT_EQ(v["delaiAlerteJours"], 30);
  const Json& mamadou = premier(v);
  // The settled trip and the trips not loaded yet are in the list as well; being settled takes a
  // trip out of the statement, not out of the driver's trips.
  ASSERT_EQ(mamadou["voyages"].size(), 4u);
  // The price is lifted out of the nested marketer onto the trip itself.
  EXPECT_EQ(mamadou["voyages"][0]["prix_contre_plein"], 1170000);
  // The settlement reaches the trip through its line: r1 is named by reglement_id and the trip by
  // voyage_id. The trip then carries the settlement's own date, 2026-10-04.
  EXPECT_EQ(mamadou["voyages"][0]["reglements"][0]["date_reglement"], "2026-10-04");
  EXPECT_FALSE(mamadou["voyages"][0].contains("duTrajet"));
  EXPECT_EQ(mamadou["enRoute"]["numero_bon"], "KVR/26/041");
  EXPECT_EQ(mamadou["prochain"]["numero_bon"], "KVR/26/045");
  // The settled trip is left out; the one on the road counts, the two not loaded yet do not.
  EXPECT_EQ(mamadou["decompte"]["aVerser"], 100000);
  // A driver without trips gets an empty array rather than null, so code reading the view can loop
  // over it without a test.
  EXPECT_EQ(v["chauffeurs"][1]["voyages"], Json::array());
  // The list is made from the same view: Mamadou's trip KVR/26/041 gives his place and his
  // destination, while Binta, who has no trip, is counted at the depot. The first tile sums up
  // both states.
  const Json liste = listeDesChauffeurs(v, AUJOURDHUI);
  EXPECT_EQ(liste["lignes"][0]["ouIlEst"]["texte"], "En route");
  EXPECT_EQ(liste["lignes"][0]["ouIlVa"], "bon de livraison KVR/26/041, vers Siguiri");
  EXPECT_EQ(liste["lignes"][1]["ouIlEst"]["texte"], "Au parc");
  EXPECT_EQ(liste["tuiles"][0]["detail"], "1 en route, 1 au parc");
}

TEST(PastilleEcheance, SaysHowLongAgoOrHowSoonTheLicenceEnds) {
  struct Cas {
    const char* fin;
    const char* texte;
    const char* ton;
  };
  // The cases sit on each side of the limits, counted from 15 October. The last day itself still
  // reads as expiring, not expired; one day takes the singular on both sides; 30 days left is
  // still a warning, and 31 days, on 15 November, turns to valid.
  for (const Cas& cas : {Cas{"2026-10-12", "Expiré depuis 3 jours", "er"}, Cas{"2026-10-14", "Expiré depuis 1 jour", "er"},
                         Cas{"2026-10-15", "Expire aujourd'hui", "al"}, Cas{"2026-10-16", "Expire dans 1 jour", "al"},
                         Cas{"2026-11-14", "Expire dans 30 jours", "al"}, Cas{"2026-11-15", "Valable", "ok"}}) {
    // The badge is worked out while the rows are joined, so the test reads it from the view and
    // needs no screen.
    const Json v = vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"permis_valable_jusquau", cas.fin}})}));
    EXPECT_EQ(premier(v)["echeancePermis"]["texte"], cas.texte) << cas.fin;
    EXPECT_EQ(premier(v)["echeancePermis"]["ton"], cas.ton) << cas.fin;
  }
  // Without an end date there is nothing to count from, and the badge is null rather than a claim
  // that the licence is valid.
  const Json sansFin = vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"permis_valable_jusquau", nullptr}})}));
  EXPECT_TRUE(premier(sansFin)["echeancePermis"].is_null());
}

TEST(PaieDuMode, OnlyAmountsAboveZeroHighestFirstThenByNameInFrenchOrder) {
  // Destination d5 has no rate of its own, and the rates below include one whose destination,
  // supprimee, is not in this list. Neither may reach the result.
  const Json destinations = Json::array({{{"id", "d1"}, {"nom", "Siguiri"}},
                                         {{"id", "d2"}, {"nom", "Éléphant"}},
                                         {{"id", "d3"}, {"nom", "Faranah"}},
                                         {{"id", "d4"}, {"nom", "Boké"}},
                                         {{"id", "d5"}, {"nom", "Sans forfait"}}});
  // The row with a null destination_id is the single rate for the whole company. It is ignored
  // when rates go by destination and becomes the one row kept when forfait_par is unique.
  const Json forfaits = Json::array({{{"destination_id", "d1"}, {"prime", 150000}, {"frais_mission", 0}},
                                     {{"destination_id", "d2"}, {"prime", 100000}, {"frais_mission", 20000}},
                                     {{"destination_id", "d3"}, {"prime", 100000}, {"frais_mission", 0}},
                                     {{"destination_id", "d4"}, {"prime", 0}, {"frais_mission", 0}},
                                     {{"destination_id", nullptr}, {"prime", 90000}, {"frais_mission", 0}},
                                     {{"destination_id", "supprimee"}, {"prime", 500000}, {"frais_mission", 0}}});
  const Json parDestination = paieParDestination(forfaits, Json::array({{{"forfait_par", "destination"}}}), destinations);
  // Four rows remain, d1 to d4. Boké is still among them with two zeros, because dropping empty
  // amounts is the work of paieDuMode and not of this step.
  EXPECT_EQ(parDestination.size(), 4u);
  std::vector<std::string> noms;
  for (const Json& l : paieDuMode(parDestination, "prime")) noms.push_back(l["destination"]);
  // Siguiri leads with 150,000. Éléphant and Faranah tie at 100,000 and go by name, where É must
  // sort as E: comparing raw UTF-8 bytes would put it after F. Boké, at 0, is gone.
  EXPECT_EQ(noms, (std::vector<std::string>{"Siguiri", "Éléphant", "Faranah"}));
  // For a driver on salary the amount read is frais_mission instead of prime, and Éléphant's
  // 20,000 is the one above zero. The chosen amount comes out under the neutral name montant.
  EXPECT_EQ(paieDuMode(parDestination, "salaire"),
            Json::parse(R"([{"destination_id":"d2","destination":"Éléphant","montant":20000}])"));
  EXPECT_EQ(paieDuMode(parDestination, ""), Json::array());
  const Json unique = paieParDestination(forfaits, Json::array({{{"forfait_par", "unique"}}}), destinations);
  EXPECT_EQ(unique, Json::parse(R"([{"destination_id":null,"destination":"Tous les voyages","prime":90000,"frais_mission":0}])"));
}

// Finds a tile by its label, so the tests do not depend on the order of the tiles. The pointer
// leads into liste, which must outlive it, and nullptr means that the tile is not shown, an answer
// the salary test looks for.
const Json* tuile(const Json& liste, std::string_view libelle) {
  for (const Json& t : liste["tuiles"]) {
    if (t["libelle"] == libelle) return &t;
  }
  return nullptr;
}

TEST(ListeDesChauffeurs, TheSalaryTileShowsOnlyWhileADriverHasASalaryToSettle) {
  const Json salarie = chauffeur(BINTA, "Binta Camara", {{"mode_paie", "salaire"}, {"salaire_mensuel", 1500000}});
  const Json aRegler = listeDesChauffeurs(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo"), salarie})), AUJOURDHUI);
  const Json* salaire = tuile(aRegler, "Salaire de octobre");
  // Stops the test here when the tile is missing, since the next lines dereference the pointer.
  ASSERT_NE(salaire, nullptr);
  EXPECT_EQ((*salaire)["detail"], "Binta Camara, au 31/10");
  EXPECT_EQ((*salaire)["vers"]["id"], BINTA);
  // What closes the salary is salaire_mois naming the month, 2026-10. The date of the settlement,
  // the 1st, comes well before the 31st when the salary falls due, and the month still counts as
  // paid.
  const Json paye = Json::array({{{"id", "r"}, {"chauffeur_id", BINTA}, {"date_reglement", "2026-10-01"},
                                  {"salaire_mois", "2026-10"}, {"verse", 1500000}, {"solde_reporte", 0}}});
  const Json regle = listeDesChauffeurs(vus(Json::array({salarie}), Json::array(), paye), AUJOURDHUI);
  EXPECT_EQ(tuile(regle, "Salaire de octobre"), nullptr);
}

TEST(ListeDesChauffeurs, TheStatementTileNamesWhoIsOwedTheMost) {
  // Mamadou is owed 2 × 100,000, Binta 100,000, and Sory has a carried balance of 50,000 against
  // him. Mamadou is given second, so being named first comes from the amount and not from the
  // input order.
  const Json liste = listeDesChauffeurs(
      vus(Json::array({chauffeur(BINTA, "Binta Camara"), chauffeur(MAMADOU, "Mamadou Diallo"), chauffeur(SORY, "Sory Bah")}),
          Json::array({voyage("KVR/26/036", MAMADOU), voyage("KVR/26/038", MAMADOU), voyage("KVR/26/037", BINTA)}),
          Json::array({{{"id", "r"}, {"chauffeur_id", SORY}, {"date_reglement", "2026-10-01"}, {"verse", 0},
                        {"solde_reporte", -50000}}})),
      AUJOURDHUI);
  const Json& decompte = *tuile(liste, "Décompte à régler");
  // 200,000 + 100,000 − 50,000 = 250,000: what Sory owes is netted from the total. The escapes are
  // a narrow no-break space between thousands and a no-break space before GNF; plain spaces would
  // not match.
  EXPECT_EQ(decompte["valeur"], "250\u202F000\u00A0GNF");
  // The one more is Binta. Sory, who owes money, lowers the total but is not counted among those
  // to pay.
  EXPECT_EQ(decompte["detail"], "Mamadou Diallo, prime des KVR/26/036 et KVR/26/038, à son retour et 1 de plus");
  EXPECT_EQ(decompte["vers"]["id"], MAMADOU);
  // With nobody to pay the tile stays in place, unlike the salary tile, and leads to the list
  // instead of to a driver.
  const Json rien = listeDesChauffeurs(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")})), AUJOURDHUI);
  EXPECT_EQ((*tuile(rien, "Décompte à régler"))["detail"], "rien à régler");
  EXPECT_EQ((*tuile(rien, "Décompte à régler"))["vers"], Json({{"ecran", "liste"}}));
}

TEST(ListeDesChauffeurs, TheLicenceTileCountsTheActiveDriversOnly) {
  struct Cas {
    const char* nom;
    Json chauffeurs;
    const char* valeur;
    const char* detail;
  };
  // His licence ended on 2026-10-01. Being inactive, he must not turn the tile to expired, which
  // the first case checks.
  const Json desactive = chauffeur(SORY, "Sory Bah", {{"actif", 0}, {"permis_valable_jusquau", "2026-10-01"}});
  // The wording follows the number of active drivers: singular for one, "les deux" for two. When
  // licences need attention, the names come with the earliest end date: Binta, given second, is
  // named first with 20/10 ahead of Mamadou's 01/11. A single expired licence is enough for the
  // tile to say so, although Mamadou's is merely close to its end.
  for (const Cas& cas : {
           Cas{"aucun actif", Json::array({desactive}), "À jour", "tous valables plus de 30 jours"},
           Cas{"un", Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}), "À jour", "valable plus de 30 jours"},
           Cas{"deux", Json::array({chauffeur(MAMADOU, "Mamadou Diallo"), chauffeur(BINTA, "Binta Camara")}), "À jour",
               "les deux valables plus de 30 jours"},
           Cas{"bientôt",
               Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"permis_valable_jusquau", "2026-11-01"}}),
                            chauffeur(BINTA, "Binta Camara", {{"permis_valable_jusquau", "2026-10-20"}})}),
               "À renouveler", "Binta Camara, Mamadou Diallo, jusqu'au 20/10/2026"},
           Cas{"expiré",
               Json::array({chauffeur(MAMADOU, "Mamadou Diallo", {{"permis_valable_jusquau", "2026-11-01"}}),
                            chauffeur(BINTA, "Binta Camara", {{"permis_valable_jusquau", "2026-10-10"}})}),
               "Expiré", "Binta Camara, Mamadou Diallo, jusqu'au 10/10/2026"},
       }) {
    const Json liste = listeDesChauffeurs(vus(cas.chauffeurs), AUJOURDHUI);
    const Json& permis = *tuile(liste, "Permis");
    EXPECT_EQ(permis["valeur"], cas.valeur) << cas.nom;
    EXPECT_EQ(permis["detail"], cas.detail) << cas.nom;
  }
  const Json seul = listeDesChauffeurs(vus(Json::array({desactive})), AUJOURDHUI);
  // An inactive driver leaves the main lines and the head count, and is kept apart under
  // desactives with just his id and name.
  EXPECT_EQ(seul["lignes"], Json::array());
  EXPECT_EQ(seul["desactives"], Json::parse(R"([{"id":")" + SORY + R"(","nom":"Sory Bah"}])"));
  EXPECT_EQ((*tuile(seul, "Chauffeurs"))["valeur"], "0");
}

TEST(FicheDuChauffeur, ACarriedBalanceAloneIsToRetainAndCanBeSettled) {
  // A negative solde_reporte is money the driver owes the haulier. Nothing was handed over in this
  // settlement, so its whole effect is the 200,000 carried to the next one.
  const Json report = Json::array({{{"id", "r"}, {"chauffeur_id", MAMADOU}, {"date_reglement", "2026-10-01"},
                                    {"verse", 0}, {"solde_reporte", -200000}}});
  const Json fiche = ficheDuChauffeur(premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}), Json::array(), report)));
  // The carried balance makes a line by itself, dated by the settlement it comes from. The minus
  // expected here is the typographic sign, not the hyphen of the keyboard.
  EXPECT_EQ(fiche["decompte"]["lignes"],
            Json::parse(R"([{"libelle":"Reste à retenir","detail":"reporté du décompte du 01/10","montant":"−200 000"}])"));
  // The total is negative and there is no trip, yet settling stays possible: a balance alone is
  // reason enough to open the settlement screen.
  EXPECT_TRUE(fiche["decompte"]["aRegler"].get<bool>());
  EXPECT_TRUE(fiche["decompte"]["depuis"].is_null());
  EXPECT_EQ(fiche["decompte"]["total"]["montant"], "−200 000 GNF");
  EXPECT_EQ(fiche["lead"], "Chauffeur · 622 12 34 56 · payé à la prime par voyage");
  EXPECT_EQ(fiche["pastilles"], Json::parse(R"([{"texte":"Au parc","ton":"at"}])"));
}

TEST(FicheDuChauffeur, ATripOnTheRoadShowsItsBonusItsShortageToComeAndTheAlert) {
  const Json enRoute = voyage("KVR/26/041", MAMADOU, {{"depote_litres", nullptr}, {"depote_le", nullptr}});
  const Json fiche = ficheDuChauffeur(premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}), Json::array({enRoute}))));
  // The bonus counts as soon as the truck has left. The shortage cannot be known before unloading,
  // so its line holds words in place of an amount and adds nothing to the total.
  EXPECT_EQ(fiche["decompte"]["lignes"], Json::parse(R"([
    {"libelle":"Prime du voyage KVR/26/041","detail":"Siguiri, parti le 02/10","montant":"100 000"},
    {"libelle":"Contre-plein du KVR/26/041","detail":"retenu s'il y a un manquant","montant":"au dépotage"}])"));
  EXPECT_EQ(fiche["decompte"]["alertes"][0],
            "Le dépotage du KVR/26/041 n'est pas encore saisi : un contre-plein éventuel n'est pas compté. Mieux vaut "
            "régler à son retour.");
  EXPECT_EQ(fiche["pastilles"][0]["texte"], "En route vers Siguiri");
  // Trips are grouped by month, and the title of the group repeats what is still to be settled in
  // it, here the bonus of the one trip.
  const Json& mois = fiche["mois"]["groupes"][0];
  EXPECT_EQ(mois["titre"], "Octobre 2026 · 1 voyage · à régler : 100 000 GNF");
  EXPECT_EQ(mois["lignes"][0]["retenu"], "au dépotage");
  EXPECT_EQ(mois["lignes"][0]["etat"]["texte"], "À régler");
}

// Mamadou with KVR/26/036, its bonus settled on 2 October before its unloading, unloaded since with 100 L short.
Json reglePendantLaRoute() {
  // Dated 2 October, one day before the unloading of the 3rd, so the settlement could not include
  // the shortage. It handed over the whole bonus and carried nothing.
  const Json reglements = Json::array({{{"id", "r1"}, {"chauffeur_id", MAMADOU}, {"date_reglement", "2026-10-02"},
                                        {"verse", 100000}, {"solde_reporte", 0}}});
  // The line records what was closed: du 100,000 for the bonus, and zero for both retenu and
  // retenu_litres. The 100 L measured since are therefore still open.
  const Json lignes = Json::array({{{"reglement_id", "r1"}, {"voyage_id", "v-KVR/26/036"}, {"du", 100000},
                                    {"frais_reels", 0}, {"retenu", 0}, {"retenu_litres", 0}}});
  // Returned by value, so the driver is copied out of the temporary view before that view is
  // destroyed.
  return premier(chauffeursVus({Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}),
                                Json::array({voyage("KVR/26/036", MAMADOU, {{"contre_plein_litres", 100}})}), reglements,
                                lignes, Json::array(), Json::array(), Json::array()},
                               AUJOURDHUI));
}

TEST(FicheDuChauffeur, ATripPartlySettledBeforeItsUnloadingShowsOnlyItsShortageOnceUnloaded) {
  const Json fiche = ficheDuChauffeur(reglePendantLaRoute());
  // The bonus is not listed again. What remains is 100 L at 11,700 a litre, the marketer's price
  // of 1,170,000 being in hundredths, which gives −1,170,000.
  EXPECT_EQ(fiche["decompte"]["lignes"], Json::parse(R"([
    {"libelle":"Contre-plein du KVR/26/036","detail":"retenu s'il y a un manquant","montant":"−1 170 000"}])"));
  EXPECT_EQ(fiche["decompte"]["depuis"], "Depuis le 02/10");
}

// The state of the settlement screen: the ids of the ticked trips, the salary box, and the amount
// typed. A null verse means that nothing was typed and the proposed amount applies, which differs
// from a typed blank, read as 0.
Json ticks(const Json& voyages, bool salaire = false, const Json& verse = Json()) {
  return {{"voyages", voyages}, {"salaire", salaire}, {"verse", verse}};
}

TEST(EcranReglerLeDecompte, TicksTheTripsToSettleWithTheirOpenPartsAndListsThoseNotLoaded) {
  const Json enRoute = voyage("KVR/26/041", MAMADOU, {{"depote_litres", nullptr}, {"depote_le", nullptr}});
  // Its date, 12 October, is already past on the 15th, but a trip is offered for settlement from
  // its loading and not from the date of its note, so it goes to the separate list.
  const Json prevu = voyage("KVR/26/044", MAMADOU, {{"charge_litres", nullptr}, {"charge_le", nullptr}, {"depote_litres", nullptr},
                                                    {"depote_le", nullptr}, {"date_bon", "2026-10-12"}});
  // This trip pays the expenses really incurred instead of a flat rate, and their amount is still
  // null. The advance of 400,000 is known.
  const Json fraisReels = voyage("KVR/26/030", MAMADOU, {{"frais_au", "frais_reels"}, {"avance", 400000}, {"frais_reels", nullptr}});
  const Json ecran = ecranReglerLeDecompte(premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}),
                                                       Json::array({enRoute, prevu, fraisReels}))));
  EXPECT_EQ(ecran["lead"], "Cochez ce que vous réglez à Mamadou Diallo, puis écrivez ce que vous lui versez : l'écart est "
                           "reporté au décompte suivant.");
  // Both trips show 100,000, the bonus alone. The parts not known yet, shortage on one and real
  // expenses on the other, are named in the detail without being counted, and so is the advance.
  EXPECT_EQ(ecran["voyages"], Json::parse(R"([
    {"id":"v-KVR/26/041","libelle":"KVR/26/041 · Siguiri · parti le 02/10 · 100 000 GNF",
     "detail":"prime 100 000 · contre-plein au dépotage"},
    {"id":"v-KVR/26/030","libelle":"KVR/26/030 · Siguiri · parti le 02/10 · 100 000 GNF",
     "detail":"prime 100 000 · frais réels au retour, avance de 400 000"}])"));
  EXPECT_EQ(ecran["aSonRetour"], "Un contre-plein pas encore connu se réglera au décompte suivant, s'il y en a un.");
  EXPECT_EQ(ecran["autres"], Json::parse(R"([{"id":"v-KVR/26/044","libelle":"KVR/26/044 · Siguiri",
                                              "detail":"pas encore chargé : il se règle à partir du chargement"}])"));
  // The message for an empty screen is null because two trips can be ticked, and there is no
  // salary box for a driver paid by the trip.
  EXPECT_TRUE(ecran["aucun"].is_null());
  EXPECT_TRUE(ecran["salaire"].is_null());
}

TEST(EcranReglerLeDecompte, ATripPartlySettledOffersOnlyItsShortage) {
  const Json ecran = ecranReglerLeDecompte(reglePendantLaRoute());
  // The amount can be negative: ticking this trip lowers what is handed over. With the unloading
  // recorded, nothing is left to wait for, hence the null aSonRetour.
  EXPECT_EQ(ecran["voyages"][0]["libelle"], "KVR/26/036 · Siguiri · parti le 02/10 · −1 170 000 GNF");
  EXPECT_EQ(ecran["voyages"][0]["detail"], "contre-plein de 100 L retenu");
  EXPECT_TRUE(ecran["aSonRetour"].is_null());
}

TEST(MontantDuReglement, ComputesTheTotalTheBalanceCarriedAndTheQuestionForTheTicks) {
  const Json report = Json::array({{{"id", "r"}, {"chauffeur_id", MAMADOU}, {"date_reglement", "2026-10-01"},
                                    {"verse", 0}, {"solde_reporte", -200000}}});
  // The total is −200,000, but the proposal stops at 0 because a negative sum cannot be handed
  // over. Handing 0 leaves −200,000 to carry, and the question is still asked although no trip is
  // ticked.
  const Json seulReport = premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}), Json::array(), report));
  // Given and ticked as 036 then 038, the trips are expected back with 038 first, so their order
  // comes from the statement. The balance is the total less the amount handed: 200,000 − 150,000
  // leaves 50,000 due to the driver.
  const Json deuxVoyages = premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}),
                                       Json::array({voyage("KVR/26/036", MAMADOU), voyage("KVR/26/038", MAMADOU)})));
  // One trip of 100,000, shared by the last three cases, which differ in what is ticked and typed.
  // With no amount typed the proposal is handed; a blank reads as 0; "-5" does not read, so verse,
  // balance and question are all null.
  const Json rien = premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}), Json::array({voyage("KVR/26/036", MAMADOU)})));
  struct Cas {
    const char* nom;
    // A reference to one of the drivers built above, which therefore have to be declared before
    // the table and live as long as it.
    const Json& chauffeur;
    Json ticks;
    const char* attendu;
  } cas[] = {
      {"a carried balance alone proposes nothing and carries it again", seulReport, ticks(Json::array()), R"({
        "lignes":[{"libelle":"Reste à retenir","detail":"reporté du décompte du 01/10","montant":"−200 000"}],
        "total":{"libelle":"À lui verser","montant":"−200 000 GNF"},"propose":"0","verse":0,
        "solde":{"libelle":"Solde reporté au décompte suivant","montant":"−200 000","detail":"dû au transporteur : reste à retenir"},
        "question":{"titre":"Verser 0 GNF à Mamadou Diallo ?",
                    "texte":"0 voyage ; 200 000 GNF reportés au décompte suivant, à retenir. Un règlement fait ne se modifie plus."},
        "rien":null})"},
      {"two trips handed less than their total carry the rest to him", deuxVoyages,
       ticks({"v-KVR/26/036", "v-KVR/26/038"}, false, "150 000"), R"({
        "lignes":[{"libelle":"Voyage KVR/26/038","detail":null,"montant":"100 000"},
                  {"libelle":"Voyage KVR/26/036","detail":null,"montant":"100 000"}],
        "total":{"libelle":"À lui verser","montant":"200 000 GNF"},"propose":"200 000","verse":150000,
        "solde":{"libelle":"Solde reporté au décompte suivant","montant":"50 000","detail":"dû au chauffeur"},
        "question":{"titre":"Verser 150 000 GNF à Mamadou Diallo ?",
                    "texte":"2 voyages ; 50 000 GNF reportés au décompte suivant, dus au chauffeur. Un règlement fait ne se modifie plus."},
        "rien":null})"},
      {"the proposal handed leaves nothing to carry", rien, ticks({"v-KVR/26/036"}), R"({
        "lignes":[{"libelle":"Voyage KVR/26/036","detail":null,"montant":"100 000"}],
        "total":{"libelle":"À lui verser","montant":"100 000 GNF"},"propose":"100 000","verse":100000,
        "solde":{"libelle":"Solde reporté au décompte suivant","montant":"0","detail":"rien à reporter"},
        "question":{"titre":"Verser 100 000 GNF à Mamadou Diallo ?",
                    "texte":"1 voyage. Un règlement fait ne se modifie plus."},
        "rien":null})"},
      {"nothing ticked asks to tick, an empty amount counting as 0", rien, ticks(Json::array(), false, " "), R"({
        "lignes":[],"total":{"libelle":"À lui verser","montant":"0 GNF"},"propose":"0","verse":0,
        "solde":{"libelle":"Solde reporté au décompte suivant","montant":"0","detail":"rien à reporter"},
        "question":null,"rien":"Cochez au moins un voyage."})"},
      {"a negative amount does not read: no balance, no question", rien, ticks({"v-KVR/26/036"}, false, "-5"), R"({
        "lignes":[{"libelle":"Voyage KVR/26/036","detail":null,"montant":"100 000"}],
        "total":{"libelle":"À lui verser","montant":"100 000 GNF"},"propose":"100 000","verse":null,
        "solde":null,"question":null,"rien":null})"},
  };
  // Whole objects are compared, so a key added to or missing from the result fails the case just
  // as a wrong amount does.
  for (const Cas& c : cas) EXPECT_EQ(montantDuReglement(c.chauffeur, c.ticks), Json::parse(c.attendu)) << c.nom;
}

TEST(MontantDuReglement, TheSalaryIsTickedOnceDueAndCountsOnlyTicked) {
  const Json salarie = chauffeur(MAMADOU, "Mamadou Diallo", {{"mode_paie", "salaire"}, {"salaire_mensuel", 1500000}});
  // The same driver seen on the last day of the month and in the middle of it. The salary is
  // offered on both days, but its box starts ticked on the day it falls due.
  const Json fin = premier(vus(Json::array({salarie}), Json::array(), Json::array(), "2026-10-31"));
  const Json milieu = premier(vus(Json::array({salarie}), Json::array(), Json::array(), "2026-10-15"));
  EXPECT_EQ(ecranReglerLeDecompte(fin)["salaire"], Json::parse(R"({"libelle":"Salaire de octobre · 1 500 000 GNF",
                                                                  "detail":"à régler le 31/10","coche":true})"));
  EXPECT_FALSE(ecranReglerLeDecompte(milieu)["salaire"]["coche"].get<bool>());
  // The salary left unticked adds nothing to the total, even though the screen offers it.
  EXPECT_EQ(montantDuReglement(milieu, ticks(Json::array()))["total"]["montant"], "0 GNF");
  // The hint mentions the salary because this driver has one to tick; the driver paid by the trip
  // got the shorter sentence above.
  EXPECT_EQ(montantDuReglement(milieu, ticks(Json::array()))["rien"], "Cochez au moins un voyage, ou le salaire.");
  const Json coche = montantDuReglement(milieu, ticks(Json::array(), true));
  EXPECT_EQ(coche["total"]["montant"], "1 500 000 GNF");
  EXPECT_EQ(coche["question"]["texte"], "0 voyage, le salaire de octobre. Un règlement fait ne se modifie plus.");
}

// The fields are filled by position. The first ends up in abonne_id and the last in cree_le of the
// created driver, so the timestamp must stay in step with the row expected there.
ContexteEcriture contexte() { return {"abonne", "utilisateur", "appareil", false, "2026-10-15T08:00:00Z"}; }

// A form as typed, with values that need tidying: spaces around the name and the licence, a phone
// written in groups, and a salary of 900,000 still filled in although the driver is paid by the
// trip.
Json saisie(const Json& plus = Json::object()) {
  Json s = {{"nom", " Mamadou Diallo "}, {"telephone", "622 12 34 56"}, {"camion_habituel_id", CAMION_T},
            {"permis", " GN-1 "},        {"permis_categorie", "C"},       {"permis_valable_jusquau", nullptr},
            {"mode_paie", "prime"},      {"salaire_mensuel", 900000}};
  s.update(plus);
  return s;
}

TEST(LotCreerChauffeur, WritesTheDriverThenPointsHisTruckAtHim) {
  const auto lot = lotCreerChauffeur(saisie(), contexte(), NOUVEAU);
  ASSERT_EQ(lot.size(), 2u);
  EXPECT_EQ(lot[0].table, "chauffeurs");
  EXPECT_EQ(lot[0].operation, "PUT");
  // The row is compared whole. Texts are trimmed, the phone is reduced to its digits, and the
  // typed salary is dropped to null because the mode is prime. The licence's issue date, not in
  // the form, is written as null.
  EXPECT_EQ(lot[0].donnees, Json::parse(R"({"abonne_id":"abonne","transporteur_id":null,"nom":"Mamadou Diallo",
    "telephone":"622123456","camion_habituel_id":")" + CAMION_T + R"(","permis":"GN-1","permis_categorie":"C",
    "permis_valable_jusquau":null,"mode_paie":"prime","salaire_mensuel":null,"permis_delivre_le":null,"actif":1,
    "cree_le":"2026-10-15T08:00:00Z"})"));
  // The link is held on both sides: the driver names his truck and the truck names its driver. The
  // second write touches that one field, leaving the rest of the truck as it was.
  EXPECT_EQ(lot[1].table, "camions");
  EXPECT_EQ(lot[1].id, CAMION_T);
  EXPECT_EQ(lot[1].donnees, Json({{"chauffeur_habituel_id", NOUVEAU}}));
  // An unreadable phone is written as typed, for the rule to refuse; no truck, no second write.
  const auto sansCamion = lotCreerChauffeur(saisie({{"telephone", " 12 "}, {"camion_habituel_id", nullptr}}), contexte(), NOUVEAU);
  ASSERT_EQ(sansCamion.size(), 1u);
  EXPECT_EQ(sansCamion[0].donnees["telephone"], "12");
}

TEST(LotModifierChauffeur, ClearsTheFormerTruckOnlyWhileItStillNamesHim) {
  struct Cas {
    const char* nom;
    // The former truck's row as it stands at the time of the change, null when he had none. Who it
    // names decides whether it has to be cleared.
    Json camionAvant;
    Json nouveau;
    std::vector<std::pair<std::string, Json>> camions;  // truck id → its usual driver written
  };
  const Json tNommeMamadou = {{"id", CAMION_T}, {"chauffeur_habituel_id", MAMADOU}};
  // Truck T has been given to Binta since. Clearing it when Mamadou moves to U would take it away
  // from her.
  const Json tNommeBinta = {{"id", CAMION_T}, {"chauffeur_habituel_id", BINTA}};
  // Going from T to U clears T, then points U at him. With no new truck just the clearing remains,
  // with no former one just the pointing, and an unchanged truck needs no write besides the
  // driver's.
  for (const Cas& cas : {
           Cas{"T à U", tNommeMamadou, CAMION_U, {{CAMION_T, nullptr}, {CAMION_U, MAMADOU}}},
           Cas{"T d'un autre à U", tNommeBinta, CAMION_U, {{CAMION_U, MAMADOU}}},
           Cas{"T à aucun", tNommeMamadou, nullptr, {{CAMION_T, nullptr}}},
           Cas{"aucun à T", nullptr, CAMION_T, {{CAMION_T, MAMADOU}}},
           Cas{"inchangé", tNommeMamadou, CAMION_T, {}},
       }) {
    const auto lot = lotModifierChauffeur(MAMADOU, saisie({{"camion_habituel_id", cas.nouveau}}), cas.camionAvant);
    // One more than the truck writes, for the driver's own row, which comes first; the loop below
    // reads from index 1 for that reason.
    ASSERT_EQ(lot.size(), cas.camions.size() + 1) << cas.nom;
    EXPECT_EQ(lot[0].table, "chauffeurs") << cas.nom;
    EXPECT_EQ(lot[0].operation, "PATCH") << cas.nom;
    // An edit leaves actif out of the patch, so saving the form cannot bring a deactivated driver
    // back.
    EXPECT_FALSE(lot[0].donnees.contains("actif")) << cas.nom;
    for (std::size_t i = 0; i < cas.camions.size(); ++i) {
      EXPECT_EQ(lot[i + 1].table, "camions") << cas.nom;
      EXPECT_EQ(lot[i + 1].id, cas.camions[i].first) << cas.nom;
      EXPECT_EQ(lot[i + 1].donnees["chauffeur_habituel_id"], cas.camions[i].second) << cas.nom;
    }
  }
  // The same 900,000 that the mode prime discards is kept once the mode is salaire.
  const auto salarie = lotModifierChauffeur(MAMADOU, saisie({{"mode_paie", "salaire"}}), nullptr);
  EXPECT_EQ(salarie[0].donnees["salaire_mensuel"], 900000);
}

TEST(LotReglerLeDecompte, WritesTheSettlementThenOneLinePerTickedTrip) {
  const Json report = Json::array({{{"id", "r"}, {"chauffeur_id", MAMADOU}, {"date_reglement", "2026-10-01"},
                                    {"verse", 0}, {"solde_reporte", -200000}}});
  // The statement holds two things: the trip worth 100,000 and the 200,000 carried against the
  // driver. The view has a name because decompte refers into it until the end of the test.
  const Json v = vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")}),
                     Json::array({voyage("KVR/26/036", MAMADOU)}), report);
  const Json& decompte = premier(v)["decompte"];
  const auto seul = lotReglerLeDecompte(MAMADOU, decompte, {{"voyages", Json::array()}, {"salaire", false}, {"verse", 0}},
                                        "2026-10-15", contexte(), {NOUVEAU});
  ASSERT_EQ(seul.size(), 1u);
  EXPECT_EQ(seul[0].table, "reglements_chauffeur");
  EXPECT_EQ(seul[0].donnees["verse"], 0);
  // The trip is not ticked, so it stays for a later settlement and does not touch the balance:
  // −200,000 less 0 handed is carried on unchanged.
  EXPECT_EQ(seul[0].donnees["solde_reporte"], -200000);
  EXPECT_EQ(seul[0].donnees["date_reglement"], "2026-10-15");
  // The ids are used in order, the settlement's first and then one for each ticked trip, so the
  // list must be long enough for the ticks.
  const auto avecVoyage = lotReglerLeDecompte(
      MAMADOU, decompte, {{"voyages", {"v-KVR/26/036"}}, {"salaire", false}, {"verse", 0}}, "2026-10-15", contexte(),
      {NOUVEAU, LIGNE});
  ASSERT_EQ(avecVoyage.size(), 2u);
  // The ticked trip now counts: −200,000 + 100,000 − 0 leaves −100,000 to carry.
  EXPECT_EQ(avecVoyage[0].donnees["solde_reporte"], -100000);
  EXPECT_EQ(avecVoyage[1].table, "lignes_reglement_chauffeur");
  EXPECT_EQ(avecVoyage[1].id, LIGNE);
  // The line points back at the settlement written just before it and records the amount closed
  // for the trip, which is how the joined view later knows what is still open.
  EXPECT_EQ(avecVoyage[1].donnees["reglement_id"], NOUVEAU);
  EXPECT_EQ(avecVoyage[1].donnees["du"], 100000);
  // With no trip, no salary and no carried balance, the lot is empty: a settlement that would
  // record nothing is not written.
  const Json rien = premier(vus(Json::array({chauffeur(MAMADOU, "Mamadou Diallo")})))["decompte"];
  EXPECT_TRUE(lotReglerLeDecompte(MAMADOU, rien, {{"voyages", Json::array()}, {"salaire", false}, {"verse", 0}},
                                  "2026-10-15", contexte(), {NOUVEAU})
                  .empty());
}

}  // namespace essai_des_chauffeurs
}  // namespace
}  // namespace ambrelune::transport
