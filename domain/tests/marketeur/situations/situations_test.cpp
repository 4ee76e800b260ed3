/*
 * Checks the figures and the French wording built from delivery notes, payments and stock accounts
 * for a chosen period. Most sales tests take the same path: `bonDeSituation` makes a raw note,
 * `chiffres` passes the notes through `bonsChiffresDeSituation`, and the result feeds the monthly
 * columns, the export table or the groupings by client and destination. That step comes first
 * because it drops notes that do not count and attaches the computed amounts. The date of the day
 * is passed in as text, so expectations do not move with the clock. The tests share no mutable
 * state and can run in any order.
 */
#include "marketeur/situations/situations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

using socle::Periode;

// A printed note of 10 000 L sold at 11 700 GNF the litre, equalisation 550, tariff 90,23, bought at
// 11 145; `plus` overrides or adds columns.
Json bonDeSituation(std::int64_t numero, const char* date, Json plus = Json::object()) {
  // Unit prices, the tariff and the equalisation are integers in hundredths of a franc, while the
  // computed totals are whole francs: 10 000 × 1 170 000 / 100 gives sales of 117 000 000. By
  // default the note is printed and not cancelled, so it counts unless `plus` changes one of those
  // two columns.
  Json bon = {{"id", "b" + std::to_string(numero)},
              {"annee", 2026},
              {"numero", numero},
              {"date_bon", date},
              {"client_id", "c1"},
              {"client_nom", "Station Coyah"},
              {"destination_nom", "Coyah"},
              {"produit_id", "gasoil"},
              {"quantite_litres", 10000},
              {"prix_vente", 1170000},
              {"tarif_destination", 9023},
              {"perequation", 55000},
              {"regime_id", "r"},
              {"prixDAchat", 1114500},
              {"imprime_le", std::string(date) + "T08:00:00Z"},
              {"annule_le", nullptr}};
  // Assigning by key replaces a default or adds a new column, so a test states just what differs.
  // An explicit null in `plus` also replaces the default, which is how a note becomes unprinted.
  for (const auto& [cle, valeur] : plus.items()) bon[cle] = valeur;
  return bon;
}

// Takes the vector by value so that the notes can be moved into the JSON array. The array returned
// may be shorter than the input, since unprinted and cancelled notes are left out; a test must not
// assume that positions match.
Json chiffres(std::vector<Json> bons) {
  Json liste = Json::array();
  for (Json& b : bons) liste.push_back(std::move(b));
  return bonsChiffresDeSituation(liste);
}

// One note of three counts: 30 is cancelled and 31 was not printed. Its equalisation is 10 000 ×
// (550 − 90,23) = 4 597 700, and its result is 117 000 000 − 111 450 000 + 4 597 700 = 10 147 700.
// Taking off charges of 2 000 000 leaves 8 147 700.
TEST(SituationDesMois, ComputesTheColumnFromTheNotesFiguresAndTheCharges) {
  const Json bons = chiffres({bonDeSituation(29, "2026-11-04"),
                              bonDeSituation(30, "2026-11-05", {{"annule_le", "2026-11-06T09:00:00Z"}}),
                              bonDeSituation(31, "2026-11-05", {{"imprime_le", nullptr}})});
  // Must be an assertion that stops the test, because the next line indexes the first note.
  ASSERT_EQ(bons.size(), 1U);
  EXPECT_EQ(bons[0]["operation"]["perequation"], 4597700);

  // The 5 francs of October charges must stay out of the overall column too, since October is not
  // among the months asked for. The day falls in December, so November gets a plain title with no
  // "au".
  const auto colonnes = situationDesMois(bons, {{"2026-11", 2000000}, {"2026-10", 5}}, {"2026-11"}, "2026-12-13");
  ASSERT_EQ(colonnes.size(), 2U);
  // With a single month, the month column and the overall column that follows it hold the same
  // figures. Purchases and charges are stored as negatives, which lets the results be plain sums.
  for (const ColonneDeSituation& c : colonnes) {
    EXPECT_EQ(c.bons, 1);
    EXPECT_EQ(c.numeros, "029");
    EXPECT_EQ(c.litres, 10000);
    EXPECT_EQ(c.litresParProduit, (std::vector<LitresDUnProduit>{{"gasoil", 10000}}));
    EXPECT_EQ(c.ventes, 117000000);
    EXPECT_EQ(c.achat, -111450000);
    EXPECT_EQ(c.perequation, 4597700);
    EXPECT_EQ(c.resultatDesBons, 10147700);
    EXPECT_EQ(c.charges, -2000000);
    EXPECT_EQ(c.resultat, 8147700);
  }
  EXPECT_EQ(colonnes[0].mois, "2026-11");
  EXPECT_EQ(colonnes[0].titre, "Novembre 2026");
  // A missing month is what marks the overall column; it comes last, after the months in the order
  // given.
  EXPECT_EQ(colonnes[1].mois, std::nullopt);
  EXPECT_EQ(colonnes[1].titre, "Situation globale");
}

// November has no note and still gets a column of zeros with an empty number phrase, so the
// columns follow the months asked for and not the data. December contains the given day, hence "au
// 13/12" in its title.
TEST(SituationDesMois, TitlesTheCurrentMonthWithTodayAndKeepsEmptyMonths) {
  const auto colonnes =
      situationDesMois(chiffres({bonDeSituation(1, "2026-12-02")}), {}, {"2026-11", "2026-12"}, "2026-12-13");
  ASSERT_EQ(colonnes.size(), 3U);
  EXPECT_EQ(colonnes[0].titre, "Novembre 2026");
  EXPECT_EQ(colonnes[0].bons, 0);
  EXPECT_EQ(colonnes[0].numeros, "");
  EXPECT_EQ(colonnes[1].titre, "Décembre 2026, au 13/12");
  EXPECT_EQ(colonnes[2].bons, 1);
}

// Numbers are sorted and duplicates removed before runs are sought. {1204, 1, 2, 3, 5} becomes 1,
// 2, 3, 5, 1204: the first three fold into "001 à 003", then 005 and 1204 follow. Two neighbours
// such as 35 and 36 stay listed, and padding to three digits leaves longer numbers whole.
TEST(PhraseDesNumeros, WritesRunsOfThreeOrMoreAsARange) {
  struct Cas {
    std::vector<std::int64_t> numeros;
    const char* phrase;
  };
  const Cas cas[] = {
      {{29, 30, 31, 33}, "029 à 031 et 033"},
      {{35, 36}, "035 et 036"},
      {{29, 31, 34}, "029, 031 et 034"},
      {{7}, "007"},
      {{34, 29, 30, 31, 32, 33, 30}, "029 à 034"},
      {{}, ""},
      {{1204, 1, 2, 3, 5}, "001 à 003, 005 et 1204"},
  };
  for (const Cas& c : cas) EXPECT_EQ(phraseDesNumeros(c.numeros), c.phrase) << c.phrase;
}

// The kind of period decides whether empty months appear. A single month or the run since January
// ignores the months with data; a year, the last three months and the whole period start from
// those months, and the current one is added if it lies inside the period.
TEST(MoisDeLaPeriode, GivesTheMonthsAPeriodShows) {
  struct Cas {
    const char* nom;
    Periode periode;
    // May be unsorted, hold duplicates or fall outside the period. In the three-month case
    // "2026-02" is given twice and kept once, "2025-12" is dropped because the period starts in
    // January, and March is added though it has no data.
    std::vector<std::string> avecDonnees;
    const char* aujourdhui;
    std::vector<std::string> mois;
  };
  const Cas cas[] = {
      {"a month alone", socle::periodeDuMois(2026, 1), {"2026-02"}, "2026-03-15", {"2026-01"}},
      {"every month since January, even empty",
       socle::periodeDepuisJanvier("2026-03-15"),
       {},
       "2026-03-15",
       {"2026-01", "2026-02", "2026-03"}},
      {"since January in January", socle::periodeDepuisJanvier("2026-01-15"), {"2025-12"}, "2026-01-15", {"2026-01"}},
      {"a past year leaves the current month out",
       socle::periodeDeLAnnee(2025),
       {"2025-05", "2026-01"},
       "2026-03-15",
       {"2025-05"}},
      {"three months: the months with data and the current one",
       socle::periodeDesTroisDerniersMois("2026-03-15"),
       {"2026-02", "2025-12", "2026-02", "2026-01"},
       "2026-03-15",
       {"2026-01", "2026-02", "2026-03"}},
      {"everything, oldest first",
       socle::TOUTE_LA_PERIODE,
       {"2026-02", "2024-07"},
       "2026-03-15",
       {"2024-07", "2026-02", "2026-03"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(moisDeLaPeriode(c.periode, c.avecDonnees, c.aujourdhui), c.mois) << c.nom;
}

// The day passed in matters for the unbounded period, which takes its year, 2026. The three months
// up to 10 January 2027 straddle two years and give 2027, so the later end of the period decides.
TEST(AnneeDeLaPeriode, NamesTheYearOfTheEqualisationTotal) {
  struct Cas {
    Periode periode;
    const char* annee;
  };
  const Cas cas[] = {
      {socle::TOUTE_LA_PERIODE, "2026"},
      {socle::periodeDepuisJanvier("2026-03-15"), "2026"},
      {socle::periodeDesTroisDerniersMois("2027-01-10"), "2027"},
      {socle::periodeDeLAnnee(2025), "2025"},
      {socle::periodeDuMois(2025, 11), "2025"},
  };
  for (const Cas& c : cas) EXPECT_EQ(anneeDeLaPeriode(c.periode, "2026-03-15"), c.annee) << c.periode.cle;
}

// Three layouts come out of the same notes: one column and no overall for a single month, month
// columns plus an overall for three months, and an overall alone since January.
TEST(SituationDeLaPeriode, ShowsMonthColumnsOnlyForAMonthAndForThreeMonths) {
  const Json bons = chiffres({bonDeSituation(1, "2026-10-02"), bonDeSituation(2, "2026-12-02")});
  const std::vector<ChargeDuMois> charges = {{"2026-10", 100}, {"2026-12", 10}};

  // The October note and its charge of 100 are passed in as well and must not leak into December,
  // whose charges stay at −10.
  const auto mois = situationDeLaPeriode(bons, charges, socle::periodeDuMois(2026, 12), {"2026-12"}, "2026-12-13");
  ASSERT_EQ(mois.colonnes.size(), 1U);
  EXPECT_EQ(mois.colonnes[0].titre, "Décembre 2026, au 13/12");
  EXPECT_EQ(mois.colonnes[0].charges, -10);
  EXPECT_FALSE(mois.globale);

  // The month list holds October and December, so two columns are expected although the period
  // spans three months. The overall adds both charges: 100 + 10, shown as −110.
  const auto trois = situationDeLaPeriode(bons, charges, socle::periodeDesTroisDerniersMois("2026-12-13"),
                                          {"2026-10", "2026-12"}, "2026-12-13");
  ASSERT_EQ(trois.colonnes.size(), 2U);
  // Stops the test when the optional is empty, because the lines after it dereference it.
  ASSERT_TRUE(trois.globale);
  EXPECT_EQ(trois.globale->titre, "Situation globale");
  EXPECT_EQ(trois.globale->bons, 2);
  EXPECT_EQ(trois.globale->charges, -110);

  // With no data given, `moisDeLaPeriode` still yields the twelve months from January to December,
  // so the list covers the months of both charges. The title becomes "Depuis janvier" in place of
  // "Situation globale".
  const Periode depuisJanvier = socle::periodeDepuisJanvier("2026-12-13");
  const auto annee = situationDeLaPeriode(bons, charges, depuisJanvier,
                                          moisDeLaPeriode(depuisJanvier, {}, "2026-12-13"), "2026-12-13");
  EXPECT_TRUE(annee.colonnes.empty());
  ASSERT_TRUE(annee.globale);
  EXPECT_EQ(annee.globale->titre, "Depuis janvier");
  EXPECT_EQ(annee.globale->mois, std::nullopt);
  EXPECT_EQ(annee.globale->numeros, "001 et 002");
  EXPECT_EQ(annee.globale->charges, -110);
}

// A cheque counts on the day it is cashed, other means on the payment date. For November that
// gives 1000 (dated October, cashed on 3 November) + 40 + 5 = 1045. The uncashed cheque, the
// cancelled transfer, the money given back and the credit are left out, and 30 November is still
// inside the month.
TEST(ArgentDeLaPeriode, CountsMoneyCashedInThePeriodAndWhatAccountsLeave) {
  const Json reglements = Json::parse(R"([
      {"genre":"cheque","sens":"recu","montant":1000,"date_reglement":"2026-10-28","encaisse_le":"2026-11-03T09:00:00Z"},
      {"genre":"cheque","sens":"recu","montant":20000,"date_reglement":"2026-11-02","encaisse_le":null},
      {"genre":"virement","sens":"recu","montant":300,"date_reglement":"2026-11-05","annule_le":"2026-11-06T10:00:00Z"},
      {"genre":"virement","sens":"recu","montant":40,"date_reglement":"2026-11-07"},
      {"genre":"especes","sens":"rendu","montant":500000,"date_reglement":"2026-11-07"},
      {"genre":"credit","sens":"recu","montant":600000,"date_reglement":"2026-11-07"},
      {"genre":"especes","sens":"recu","montant":5,"date_reglement":"2026-11-30"},
      {"genre":"especes","sens":"recu","montant":7000,"date_reglement":"2026-12-01"}])");
  // Account figures are added across clients: 100 + 50 = 150 due and 3 + 4 = 7 to invoice. A null
  // `contrePlein` adds nothing, so that total stays at 8.
  const Json comptes = Json::parse(R"([
      {"du":100,"enAttente":20000,"montantAFacturer":3,"avance":0,"contrePlein":8},
      {"du":50,"enAttente":0,"montantAFacturer":4,"avance":9,"contrePlein":null}])");

  const ArgentDeLaPeriode novembre = argentDeLaPeriode(reglements, comptes, socle::periodeDuMois(2026, 11));
  EXPECT_EQ(novembre, (ArgentDeLaPeriode{1045, 1000, 40, 5, 150, 20000, 7, 9, 8}));
  // October gets nothing from the cheque dated the 28th, since it was cashed in November; this
  // guards against counting it in both months.
  EXPECT_EQ(argentDeLaPeriode(reglements, comptes, socle::periodeDuMois(2026, 10)).encaisse, 0);
  // Without bounds, the 7000 in cash from December joins the 1045. An empty account list is
  // accepted and does not affect what was cashed in.
  const ArgentDeLaPeriode tout = argentDeLaPeriode(reglements, Json::array(), socle::TOUTE_LA_PERIODE);
  EXPECT_EQ(tout.encaisse, 8045);
  EXPECT_EQ(tout.cheques, 1000);
}

// `situationDesMois` puts the overall column last while the export wants it first, so the test
// passes `back()` apart from the rest. The first heading is blank because it stands above the row
// labels.
TEST(TableauDeLExport, HeadsTheOverallThenEachMonthAndGivesTheEightRows) {
  const auto colonnes = situationDesMois(chiffres({bonDeSituation(1, "2026-11-02")}), {{"2026-11", 2000000}},
                                         {"2026-10", "2026-11"}, "2026-11-13");
  const TableauDExport tableau =
      tableauDeLExport(colonnes.back(), std::vector<ColonneDeSituation>(colonnes.begin(), colonnes.end() - 1));
  EXPECT_EQ(tableau.entetes, (std::vector<std::string>{"", "Situation globale", "Octobre 2026", "Novembre 2026"}));
  // The raw string needs its own delimiter `j`: labels such as "Ventes (GNF)" contain a closing
  // parenthesis followed by a quote, which would end a plain raw string. October's cells are
  // expected as the number 0, not as blanks.
  EXPECT_EQ(tableau.lignes, Json::parse(R"j([
      ["Bons de livraison", 1, 0, 1],
      ["Litres", 10000, 0, 10000],
      ["Ventes (GNF)", 117000000, 0, 117000000],
      ["Achat (GNF)", -111450000, 0, -111450000],
      ["Péréquation (GNF)", 4597700, 0, 4597700],
      ["Résultat des bons de livraison (GNF)", 10147700, 0, 10147700],
      ["Charges (GNF)", -2000000, 0, -2000000],
      ["Résultat (GNF)", 8147700, 0, 8147700]])j"));
  // Sends the columns through JSON and back before building the table again. Equal rows show that
  // the conversion loses none of the figures the export uses, including those of the overall
  // column, which has no month.
  EXPECT_EQ(tableau.lignes, enJson(tableauDeLExport(colonneDeSituationDepuisJson(enJson(colonnes.back())),
                                                    {colonneDeSituationDepuisJson(enJson(colonnes[0])),
                                                     colonneDeSituationDepuisJson(enJson(colonnes[1]))}))["lignes"]);
}

// Grouping goes by client id, since the name changes between notes. Notes 5 and 4 share the latest
// date, 9 November, and the higher number supplies the name, so "Nom du matin" is not used.
TEST(VentesParClient, GroupsByClientUnderItsLatestNameAndOrdersBySales) {
  const Json bons = chiffres({
      bonDeSituation(3, "2026-11-04", {{"client_nom", "Ancien nom"}, {"destination_nom", "Kindia"}}),
      bonDeSituation(5, "2026-11-09", {{"client_nom", "Station Coyah"}, {"destination_nom", "Coyah"}}),
      bonDeSituation(4, "2026-11-09",
                     {{"client_nom", "Nom du matin"}, {"destination_nom", "Dubréka"}, {"quantite_litres", 20000}}),
      bonDeSituation(6, "2026-11-01", {{"client_id", "c2"}, {"client_nom", "Élan"}, {"quantite_litres", 20000}}),
      bonDeSituation(7, "2026-11-01", {{"client_id", "c3"}, {"client_nom", "Zénith"}, {"quantite_litres", 20000}}),
      bonDeSituation(8, "2026-11-01", {{"client_id", "c4"}, {"client_nom", "Bah"}, {"quantite_litres", 5000}}),
  });
  const auto ventes = ventesParClient(bons);
  ASSERT_EQ(ventes.size(), 4U);
  // The three notes add up to 10 000 + 10 000 + 20 000 = 40 000 litres, at 11 700 each 468 000
  // 000. Dubréka, with 20 000 litres, is named ahead of the two destinations with 10 000.
  EXPECT_EQ(ventes[0], (VenteDUnClient{"c1", "Station Coyah", "Dubréka, Coyah, Kindia", 3, 40000, 468000000}));
  // Élan and Zénith tie at 234 000 000. Comparing raw UTF-8 bytes would put the accented É after
  // Z. Bah comes last with 58 500 000 although its name is first in the alphabet, so sales outrank
  // names.
  EXPECT_EQ(ventes[1].client_nom, "Élan");
  EXPECT_EQ(ventes[2].client_nom, "Zénith");
  EXPECT_EQ(ventes[3].client_nom, "Bah");

  // The history is built from the counted form of the notes rather than from the JSON array, and
  // must give the same client order as `ventesParClient`.
  const BonsComptes comptes = bonsComptesDe(bons);
  const auto historique = historiqueParClient(comptes, tousLesBons(comptes));
  ASSERT_EQ(historique.size(), 4U);
  EXPECT_EQ(historique[0].client_nom, "Station Coyah");
  EXPECT_EQ(historique[0].bons, 3);
  std::vector<std::int64_t> numeros;
  // `rang` is a position in `bons`, so that array must keep its order for as long as the lines are
  // read. Within a client the latest note comes first, and on the same day the higher number: 5,
  // 4, then 3.
  for (const BonCompte* l : historique[0].lignes) numeros.push_back(bons[l->rang]["numero"].get<std::int64_t>());
  EXPECT_EQ(numeros, (std::vector<std::int64_t>{5, 4, 3}));
  EXPECT_EQ(historique[3].client_id, "c4");
}

// A destination keeps one tariff even if its notes differ. Coyah takes 90,23 from the note of 2
// November, not the 600 of the later one, and that also settles its zone: below the equalisation
// of 550 is the good one, while Boké at 1 142,35 is outside it.
TEST(VentesParDestination, TakesTariffAndZoneFromTheFirstNoteAndPutsTheGoodZoneFirst) {
  const Json plusTard = bonDeSituation(9, "2026-11-20", {{"tarif_destination", 60000}});
  const Json plusTot = bonDeSituation(2, "2026-11-02");
  const Json boke = bonDeSituation(3, "2026-11-03", {{"destination_nom", "Boké"}, {"tarif_destination", 114235}});
  {
    Json renverses = Json::array();
    // Inserting at the front reverses what `chiffres` returns, so the expected figures are checked
    // against that reversed order.
    for (const Json& b : chiffres({plusTard, plusTot, boke})) renverses.insert(renverses.begin(), b);
    const auto zones = ventesParDestination(renverses);
    ASSERT_EQ(zones.size(), 2U);
    EXPECT_TRUE(zones[0].bonneZone);
    ASSERT_EQ(zones[0].destinations.size(), 1U);
    const VenteDUneDestination& coyah = zones[0].destinations[0];
    EXPECT_EQ(coyah.tarif, 9023);
    EXPECT_EQ(coyah.bons, 2);
    EXPECT_EQ(coyah.litres, 20000);
    // Equalisation is added note by note with each note's own tariff: the later one gives 10 000 ×
    // (550 − 600) = −500 000. Multiplying the total litres by the displayed tariff would miss
    // this.
    EXPECT_EQ(coyah.perequation, 4597700 - 500000);
    EXPECT_EQ(zones[0].perequation, coyah.perequation);
    EXPECT_FALSE(zones[1].bonneZone);
    EXPECT_EQ(zones[1].destinations[0].destination, "Boké");
    EXPECT_EQ(zones[1].perequation, -5923500);
  }
  // A zone with no destination is left out, so the first zone is not necessarily the good one;
  // read `bonneZone` rather than the position.
  const auto horsZoneSeule = ventesParDestination(chiffres({boke}));
  ASSERT_EQ(horsZoneSeule.size(), 1U);
  EXPECT_FALSE(horsZoneSeule[0].bonneZone);
  EXPECT_TRUE(ventesParDestination(Json::array()).empty());
}

// Closed accounts and those with a zero balance are dropped before totals are made. This matters
// for the threshold: gasoil is 30 000 + 30 000 = 60 000, below 70 000, whereas the closed 50 000
// would have lifted it above.
TEST(SoldeDesSommiers, ListsTheOpenSommiersByProductWithTheirState) {
  const Json sommiers = Json::parse(R"([
      {"id":"g1","code":"4102","produit_id":"gasoil","solde":30000,"bateau":"Atlantic Star","arrivee_le":"2026-10-02"},
      {"id":"g2","code":"4101","produit_id":"gasoil","solde":30000,"bateau":"Atlantic Star","arrivee_le":null},
      {"id":"g3","code":"4103","produit_id":"gasoil","solde":50000,"ferme_le":"2026-11-01T10:00:00Z"},
      {"id":"g4","code":"4104","produit_id":"gasoil","solde":0},
      {"id":"p1","code":"5001","produit_id":"petrole","solde":100},
      {"id":"e1","code":"3001","produit_id":"essence","solde":80000,"bateau":null,"arrivee_le":"2026-11-09"}])");
  const auto groupes = soldeDesSommiers(sommiers, {"g2"}, {{"gasoil", 70000}, {"essence", 0}});
  ASSERT_EQ(groupes.size(), 3U);
  EXPECT_EQ(groupes[0].produit_id, "essence");
  // A threshold of 0 does not flag the product as low; nor does having no threshold at all, as
  // petrole shows below.
  EXPECT_FALSE(groupes[0].basSousLeSeuil);
  EXPECT_EQ(groupes[0].sommiers[0].etat, EtatDuSommier::ouvert);
  EXPECT_EQ(groupes[0].sommiers[0].reception, "09/11");

  const GroupeDeSommiersOuverts& gasoil = groupes[1];
  EXPECT_EQ(gasoil.total, 60000);
  EXPECT_TRUE(gasoil.basSousLeSeuil);
  ASSERT_EQ(gasoil.sommiers.size(), 2U);
  // Both balances are equal and 4101 comes ahead of 4102 despite the input order. Its gap takes
  // precedence over the low stock of the product, which shows as the state of its neighbour. The
  // reception text joins ship and date, or uses whichever one is present.
  EXPECT_EQ(gasoil.sommiers[0].sommier["code"], "4101");
  EXPECT_EQ(gasoil.sommiers[0].etat, EtatDuSommier::ecart_sgp);
  EXPECT_EQ(gasoil.sommiers[0].reception, "Atlantic Star");
  EXPECT_EQ(gasoil.sommiers[1].etat, EtatDuSommier::bas);
  EXPECT_EQ(gasoil.sommiers[1].reception, "Atlantic Star, 02/10");
  // JSON carries the enumerator's name, while the French label for display comes from
  // `libelleEtatDuSommier`; changing a label leaves the JSON alone.
  EXPECT_EQ(enJson(gasoil)["sommiers"][0]["etat"], "ecart_sgp");

  EXPECT_EQ(groupes[2].produit_id, "petrole");
  EXPECT_FALSE(groupes[2].basSousLeSeuil);
  EXPECT_EQ(libelleEtatDuSommier(EtatDuSommier::ecart_sgp), "Écart SGP");
}

// The furthest step reached wins: received, then signed, then loaded, then not yet left. Days are
// counted between calendar dates, so a signature at 23:30 on 3 November is six days old on the
// 9th. Reaching the threshold is already late: 7 days with a threshold of 7.
TEST(RetourDansLHistorique, SaysWhereTheReturnSlipStands) {
  struct Cas {
    const char* nom;
    // Holds just the columns the case needs; a missing key and an explicit null both mean that the
    // step has not happened.
    Json bon;
    std::int64_t seuil;
    Pastille pastille;
  };
  const Cas cas[] = {
      {"received",
       {{"retour_recu_le", "2026-11-20T15:00:00Z"}, {"livre_signe_le", "2026-11-02T08:00:00Z"}},
       7,
       {"Reçu le 20/11", TonPastille::ok, IconePastille::coche}},
      {"signed seven days ago",
       {{"livre_signe_le", "2026-11-02T08:00:00Z"}},
       7,
       {"En retard, 7 jours", TonPastille::er, IconePastille::attention}},
      {"signed late in the evening, six days",
       {{"livre_signe_le", "2026-11-03T23:30:00Z"}},
       7,
       {"Attendu, 6 jours", TonPastille::al, IconePastille::horloge}},
      {"signed yesterday",
       {{"livre_signe_le", "2026-11-08 17:00:00+00"}},
       7,
       {"Attendu, 1 jour", TonPastille::al, IconePastille::horloge}},
      {"signed today",
       {{"livre_signe_le", "2026-11-09T07:00:00Z"}},
       7,
       {"Attendu", TonPastille::al, IconePastille::horloge}},
      {"a shorter threshold",
       {{"livre_signe_le", "2026-11-08T07:00:00Z"}},
       1,
       {"En retard, 1 jour", TonPastille::er, IconePastille::attention}},
      {"loaded",
       {{"charge_le", "2026-11-08T07:00:00Z"}, {"livre_signe_le", nullptr}},
       7,
       {"En route", TonPastille::pe, IconePastille::camion_route}},
      {"not yet left",
       {{"imprime_le", "2026-11-08T07:00:00Z"}},
       7,
       {"Pas encore parti", TonPastille::pe, IconePastille::imprimante}},
  };
  for (const Cas& c : cas) EXPECT_EQ(retourDansLHistorique(c.bon, "2026-11-09", c.seuil), c.pastille) << c.nom;
}

// Money due hides the waiting cheques even when both exist. The last field is true just when
// something is due, so a client with nothing owed still reads "dû" with 0 but without the flag.
TEST(ResteDuClient, SaysWhatIsDueElseTheChequesWaiting) {
  EXPECT_EQ(resteDuClient(1500, 700), (ResteDuClient{"dû", 1500, true}));
  EXPECT_EQ(resteDuClient(0, 700), (ResteDuClient{"chèque à encaisser", 700, false}));
  EXPECT_EQ(resteDuClient(0, 0), (ResteDuClient{"dû", 0, false}));
}

// Payments give the first and last month whatever their order, skipping the gap between them, and
// "de" is elided before a vowel: "d'août". An empty list yields no phrase at all, while
// `phraseDesMois` yields an empty string.
TEST(MoisEnMots, NamesMonthsOfPaymentsLedgerAndPeriod) {
  const auto paiements = [](const char* liste) { return periodeDesPaiements(Json::parse(liste)); };
  EXPECT_EQ(paiements(R"([])"), std::nullopt);
  EXPECT_EQ(paiements(R"([{"date_paiement":"2026-11-03"},{"date_paiement":"2026-11-20"}])"), "en novembre");
  EXPECT_EQ(paiements(R"([{"date_paiement":"2026-11-03"},{"date_paiement":"2026-09-20"}])"), "de septembre à novembre");
  EXPECT_EQ(paiements(R"([{"date_paiement":"2026-11-03"},{"date_paiement":"2026-08-20"}])"), "d'août à novembre");

  // The closing day appears just for the month that contains the given date; an earlier month is
  // complete and needs none.
  EXPECT_EQ(moisDuCumul("2026-11", "2026-11-09"), (MoisDuCumul{"Novembre", "au 09/11"}));
  EXPECT_EQ(moisDuCumul("2026-10", "2026-11-09"), (MoisDuCumul{"Octobre", std::nullopt}));

  struct Cas {
    std::vector<std::string> mois;
    const char* phrase;
  };
  // Months are sorted and repeats removed first. Two are joined with "et", while three in a row
  // shrink to the first and last with "à".
  const Cas cas[] = {{{}, ""},
                     {{"2026-11"}, "novembre"},
                     {{"2026-11", "2026-10", "2026-11"}, "octobre et novembre"},
                     {{"2026-11", "2026-09", "2026-10"}, "septembre à novembre"}};
  for (const Cas& c : cas) EXPECT_EQ(phraseDesMois(c.mois), c.phrase) << c.phrase;
}

// Needs just the product and the litres, so it runs on rows that have not gone through `chiffres`.
// The two gasoil notes merge into 20 + 1 = 21, and "huile" takes its place between gasoil and
// petrole.
TEST(LitresParProduit, SumsInProductOrder) {
  const Json bons = Json::parse(R"([
      {"produit_id":"petrole","quantite_litres":5},{"produit_id":"gasoil","quantite_litres":20},
      {"produit_id":"essence","quantite_litres":30},{"produit_id":"gasoil","quantite_litres":1},
      {"produit_id":"huile","quantite_litres":2}])");
  EXPECT_EQ(litresParProduit(bons),
            (std::vector<LitresDUnProduit>{{"essence", 30}, {"gasoil", 21}, {"huile", 2}, {"petrole", 5}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
