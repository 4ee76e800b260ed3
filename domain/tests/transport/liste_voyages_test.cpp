/*
 * Checks the trip list page and the transport menu's counters against one invented company seen on
 * a fixed day. The raw rows from societe() go through voyagesDeLaListe, and the list, page and
 * menu functions work on the trips it returns. The list also takes a choice of tab, search, period
 * and filters. It names its rows by their position in those trips, so a result can only be read
 * with the array it was computed from. The list tests share one read-only set of trips, while the
 * menu test builds its own.
 */
#include "transport/liste_voyages.h"
#include "transport/menu_transport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "socle/formats.h"

namespace ambrelune::transport {
namespace {

// The day is fixed because delays and periods are counted from it: the trip unloaded on 2026-10-25
// is 15 days late only as seen from this date.
constexpr const char* AUJOURDHUI = "2026-11-09";

// Starts from a base trip and lets colonnes replace its columns or add new ones. The base has no
// loading, unloading, return or cancellation date, so each row below names just the steps that its
// trip has reached.
Json voyage(const char* colonnes) {
  Json v = Json::parse(R"({"marketeur_client_id":"m1","station_id":"s1","destination_id":"d1","camion_id":"c1",
    "chauffeur_id":"ch1","litres_bon":30000,"tarif_destination":9023,"forfait_litres":0,"forfait_prix_litre":0,
    "forfait_frais_route":0,"carburant_en":"bons","contre_plein_regle_sur_place":0,"bon_signe":0,
    "cree_le":"2026-11-01T08:00:00Z"})");
  v.update(Json::parse(colonnes));
  return v;
}

// Six trips, the most recent note first: one to load, two on the road (one in a run with the next),
// one waiting for its return with a shortage, one done and invoiced, one cancelled; one in May, outside
// the last three months.
RangeesDesVoyages societe() {
  RangeesDesVoyages r;
  // The dates present decide the stage: v6 has no charge_le, v5 and v4 are loaded but not
  // unloaded, v3 is unloaded without retour_remis_le, v2 and v0 have all three, and v1 has
  // annule_le. The expected ids follow this order, and a trip added here changes the counts in
  // several tests.
  r.voyages = Json::array({
      voyage(R"({"id":"v6","numero_bon":"0460","date_bon":"2026-11-08","depart_prevu_le":"2026-11-10"})"),
      voyage(R"({"id":"v5","numero_bon":"0450","date_bon":"2026-11-05","charge_litres":30000,"charge_le":"2026-11-06",
                 "trajet_id":"v4","camion_id":"c2","chauffeur_id":"ch2","destination_id":"d2"})"),
      voyage(R"({"id":"v4","numero_bon":"0440","date_bon":"2026-11-04","charge_litres":30000,"charge_le":"2026-11-05"})"),
      voyage(R"({"id":"v3","numero_bon":"0430","date_bon":"2026-10-20","charge_litres":30000,"charge_le":"2026-10-21",
                 "depote_litres":29700,"depote_le":"2026-10-25","bon_signe":1})"),
      voyage(R"({"id":"v2","numero_bon":"0420","date_bon":"2026-10-02","charge_litres":30000,"charge_le":"2026-10-03",
                 "depote_litres":30000,"depote_le":"2026-10-04","bon_signe":1,"retour_remis_le":"2026-10-08"})"),
      voyage(R"({"id":"v1","numero_bon":"0410","date_bon":"2026-10-01","annule_le":"2026-10-01T10:00:00Z"})"),
      voyage(R"({"id":"v0","numero_bon":"0400","date_bon":"2026-05-12","charge_litres":30000,"charge_le":"2026-05-12",
                 "depote_litres":30000,"depote_le":"2026-05-13","bon_signe":1,"retour_remis_le":"2026-05-20",
                 "marketeur_client_id":"m2","station_id":"s2","destination_id":"d2"})"),
  });
  // With remise_le null the invoice exists but has not been handed over, which is what makes its
  // trip's row say "à remettre".
  r.factures = Json::parse(R"([{"id":"f1","numero":"F-0012","marketeur_client_id":"m1","datee_du":"2026-10-31","remise_le":null}])");
  // This line is the only link between a trip and an invoice. It keeps v2 out of the trips to
  // invoice, where v3 and v0 remain.
  r.lignes = Json::parse(R"([{"id":"l1","facture_id":"f1","voyage_id":"v2"}])");
  r.reglements = Json::array();
  r.stations = Json::parse(R"([{"id":"s1","nom":"Station de Kaloum","localite":"Conakry"},
                               {"id":"s2","nom":"Station Total Boké","localite":"Boké"}])");
  r.destinations = Json::parse(R"([{"id":"d1","nom":"Kindia"},{"id":"d2","nom":"Siguiri"}])");
  r.camions = Json::parse(R"([{"id":"c1","immatriculation":"RC-4512-A"},{"id":"c2","immatriculation":"RC-0999-B"}])");
  r.chauffeurs = Json::parse(R"([{"id":"ch1","nom":"Mamadou Bah"},{"id":"ch2","nom":"Ibrahima Sow"}])");
  r.marketeurs = Json::parse(R"([{"id":"m1","nom":"Établissements Diallo","propre":0,"prix_contre_plein":12000},
                                 {"id":"m2","nom":"Kaloum Pétrole","propre":0,"prix_contre_plein":12000}])");
  r.reglages = r.structures = r.surcharges = Json::array();
  return r;
}

// Builds a choice whose defaults are every tab, no search and the last three months. The period
// key must be one that periodeDepuisCle accepts for this day, because its result is dereferenced
// without a check.
ChoixDeLaListeDesVoyages choix(const char* onglet = "tous", const char* recherche = "", const char* periode = "trois-mois") {
  ChoixDeLaListeDesVoyages c;
  c.periode = *socle::periodeDepuisCle(periode, AUJOURDHUI);
  c.onglet = onglet;
  c.recherche = recherche;
  return c;
}

// The tab counters in the tabs' order.
Json compteurs(std::initializer_list<int> n) {
  // The numbers are matched to the tabs by position, so the list must hold one for each entry of
  // ONGLETS_DE_LA_LISTE_DES_VOYAGES; a shorter one would be read past its end.
  Json c = Json::object();
  auto valeur = n.begin();
  for (const std::string_view onglet : ONGLETS_DE_LA_LISTE_DES_VOYAGES) c[std::string(onglet)] = *valeur++;
  return c;
}

// Borrows the program's own formatter, so the expected sentences follow its spacing and these
// tests check only the words around the quantity.
std::string litres(std::int64_t l) { return socle::formaterLitres(l); }

// Turns the positions under "rangs" back into trip ids, in the list's order. vus must be the array
// that was given to listeDesVoyages, or the positions would point to other trips.
std::vector<std::string> ids(const Json& vus, const Json& liste) {
  std::vector<std::string> resultat;
  for (const Json& rang : liste.at("rangs")) resultat.push_back(vus.at(rang.get<std::size_t>()).at("id"));
  return resultat;
}

// Built on the first call and kept for the whole run. Tests get a const reference, so none can
// change what the next one sees.
const Json& vus() {
  static const Json v = voyagesDeLaListe(societe(), AUJOURDHUI);
  return v;
}

// The counters must not move with the chosen tab: the first four cases share the same numbers and
// differ only in their rows. The first count is 5, three under way, one awaiting its return and
// one done, with the cancelled trip left out. v3 counts both as awaiting its return and as to
// invoice.
TEST(ListeDesVoyages, CountsTheTabsUnderTheSearchFiltersAndPeriodAndShowsACancelledTripOnlyUnderItsTab) {
  struct Cas {
    const char* nom;
    ChoixDeLaListeDesVoyages choix;
    Json compteurs;
    std::vector<std::string> rangees;
  };
  ChoixDeLaListeDesVoyages camion = choix();
  camion.camion = "c2";
  ChoixDeLaListeDesVoyages inconnu = choix();
  inconnu.chauffeur = "personne";
  // "kaloum petrole" must match as a whole: the trips of the period go to a station with Kaloum in
  // its name, yet the expected counts are zero. Over the whole period v0 is found through its
  // marketer, and counts as done and to invoice at once.
  const std::vector<Cas> cas = {
      {"every tab", choix(), compteurs({5, 3, 1, 1, 1, 1}), {"v6", "v5", "v4", "v3", "v2"}},
      {"cancelled", choix("annules"), compteurs({5, 3, 1, 1, 1, 1}), {"v1"}},
      {"under way", choix("en_cours"), compteurs({5, 3, 1, 1, 1, 1}), {"v6", "v5", "v4"}},
      {"to invoice", choix("a_facturer"), compteurs({5, 3, 1, 1, 1, 1}), {"v3"}},
      {"the driver's name, any case and accent", choix("tous", "IBRAHIMA"), compteurs({1, 1, 0, 0, 0, 0}), {"v5"}},
      {"the station's locality", choix("tous", "conakry"), compteurs({5, 3, 1, 1, 1, 1}), {"v6", "v5", "v4", "v3", "v2"}},
      {"a marketer outside the period", choix("tous", "kaloum petrole"), compteurs({0, 0, 0, 0, 0, 0}), {}},
      {"the same over the whole period", choix("termines", "kaloum petrole", "tout"), compteurs({1, 0, 0, 1, 1, 0}), {"v0"}},
      {"a truck", camion, compteurs({1, 1, 0, 0, 0, 0}), {"v5"}},
      {"an id that names no trip", inconnu, compteurs({0, 0, 0, 0, 0, 0}), {}},
  };
  for (const Cas& c : cas) {
    const Json liste = listeDesVoyages(vus(), c.choix, AUJOURDHUI);
    EXPECT_EQ(liste.at("compteurs"), c.compteurs) << c.nom;
    EXPECT_EQ(ids(vus(), liste), c.rangees) << c.nom;
  }
}

TEST(ListeDesVoyages, TilesCountEveryTripNotCancelledAndOpenTheOnlyOne) {
  // The tab and the search are chosen to leave no row, which shows that the tiles ignore both.
  const Json tuiles = listeDesVoyages(vus(), choix("termines", "zzz"), AUJOURDHUI).at("tuiles");
  EXPECT_EQ(tuiles[0].at("valeur"), "2");
  EXPECT_EQ(tuiles[0].at("phrase"), "0450 vers Siguiri, " + litres(30000));
  // v5 and v4 are on the road, so the tile opens their tab and its phrase names the more recent.
  // The next tile counts only v6 and opens that trip directly.
  EXPECT_EQ(tuiles[0].at("vers"), Json::parse(R"({"ecran":"onglet","onglet":"en_cours"})"));
  EXPECT_EQ(tuiles[1].at("phrase"), "0460 bon de livraison du 08/11, " + litres(30000) + " pour Kindia");
  EXPECT_EQ(tuiles[1].at("vers"), Json::parse(R"({"ecran":"voyage","id":"v6"})"));
  // The wait runs from the unloading: from 2026-10-25 to 2026-11-09 makes 15 days.
  EXPECT_EQ(tuiles[2].at("phrase"), "0430, attendu depuis 15 jours");
  EXPECT_TRUE(tuiles[2].at("alerte"));
  // The trip of May counts, outside the period; the cancelled one does not.
  EXPECT_EQ(tuiles[3].at("libelle"), "Transport des 6 voyages");
  // The months come from the notes' dates: v0 in May, v2 and v3 in October, the other three in
  // November. "0460 compris" says that v6 is counted although it is not loaded yet.
  EXPECT_EQ(tuiles[3].at("phrase"), "mai, octobre et novembre, 0460 compris");
  EXPECT_EQ(tuiles[3].at("vers"), Json::parse(R"({"ecran":"rentabilite"})"));
}

TEST(ListeDesVoyages, WritesEachColumnOfTheRowsByStage) {
  // Rows 0 to 4 are v6, v5, v4, v3 and v2, one or more for each stage that the "tous" tab shows.
  const Json page = pageDeLaListeDesVoyages(vus(), choix(), AUJOURDHUI, 1);
  const Json& lignes = page.at("lignes");
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0].at("sousLitres"), "pas encore chargé");
  EXPECT_EQ(lignes[0].at("etape"), Json::parse(R"({"libelle":"Pas encore chargé","ton":"at","horloge":true,"sous":"départ prévu le 10/11"})"));
  EXPECT_EQ(lignes[0].at("sousFacture"), "après la livraison");
  // v5 has v4 as its trajet_id, and the row turns that id into v4's note number.
  EXPECT_EQ(lignes[1].at("sousNumero"), "bon de livraison du 05/11/2026 · même trajet que le 0440");
  EXPECT_EQ(lignes[1].at("sousLitres"), "dépotés : à saisir");
  EXPECT_EQ(lignes[1].at("etape").at("sous"), "depuis le 06/11");
  EXPECT_EQ(lignes[2].at("station"), "Kaloum");
  // The tariff is held in hundredths, so 9023 is written 90,23.
  EXPECT_EQ(lignes[2].at("sousStation"), "Kindia · tarif 90,23");
  EXPECT_EQ(lignes[2].at("camion"), Json::parse(R"({"id":"c1","texte":"RC-4512-A"})"));
  EXPECT_EQ(lignes[3].at("sousLitres"), litres(29700) + " dépotés");
  // 30000 litres loaded less 29700 unloaded leaves 300 missing.
  EXPECT_EQ(lignes[3].at("manquant"), "manquant " + litres(300));
  EXPECT_EQ(lignes[3].at("etape").at("libelle"), "Retour en retard");
  EXPECT_EQ(lignes[3].at("etape").at("sous"), "15 jours");
  EXPECT_EQ(lignes[3].at("sousFacture"), "à facturer");
  EXPECT_EQ(lignes[4].at("facture"), Json::parse(R"({"id":"f1","numero":"F-0012"})"));
  EXPECT_EQ(lignes[4].at("sousFacture"), "à remettre");
  EXPECT_EQ(lignes[4].at("etape").at("sous"), "remis le 08/10");
  EXPECT_EQ(page.at("total"), 5);
  EXPECT_EQ(page.at("pages"), 1);
}

TEST(ListeDesVoyages, SaysWhyTheTableIsEmpty) {
  struct Cas {
    const char* nom;
    Json voyages;
    ChoixDeLaListeDesVoyages choix;
    Json vide;
  };
  // The period button is offered only when trips exist outside the period, and the clear button
  // only when there is a search. In the November case the 4 trips outside are v3, v2, v1 and v0,
  // so that count follows neither the tab nor the cancellation. In the last case v6 matches "0460"
  // but is not done, and the whole period leaves nothing outside to offer.
  const std::vector<Cas> cas = {
      {"no trip", Json::array(), choix(),
       Json::parse(R"({"phrase":"Aucun voyage pour le moment : chaque bon de livraison chargé fait un voyage.","nouveau":true,
                      "toutePeriode":false,"effacer":false})")},
      {"a search", vus(), choix("tous", "zzz"),
       Json::parse(R"({"phrase":"Aucun voyage ne correspond à « zzz ».","nouveau":false,"toutePeriode":false,"effacer":true})")},
      {"one match outside", vus(), choix("tous", "0400"),
       Json::parse(R"({"phrase":"Aucun voyage ne correspond à « 0400 » dans la période affichée ; un voyage y correspond en dehors.",
                      "nouveau":false,"toutePeriode":true,"effacer":true})")},
      {"a tab empty in the period", vus(), choix("termines", "", "2026-11"),
       Json::parse(R"({"phrase":"Aucun voyage dans cet onglet pour la période affichée ; 4 voyages en dehors.","nouveau":false,
                      "toutePeriode":true,"effacer":false})")},
      {"the whole period", vus(), choix("termines", "0460", "tout"),
       Json::parse(R"({"phrase":"Aucun voyage ne correspond à « 0460 ».","nouveau":false,"toutePeriode":false,"effacer":true})")},
  };
  for (const Cas& c : cas) EXPECT_EQ(listeDesVoyages(c.voyages, c.choix, AUJOURDHUI).at("vide"), c.vide) << c.nom;
}

TEST(ListeDesVoyages, RefusesAnUnknownTab) {
  EXPECT_THROW(listeDesVoyages(vus(), choix("plus_tard"), AUJOURDHUI), std::invalid_argument);
}

TEST(MenuTransport, CountsTheTripsOnTheRoadAndToInvoiceAndGivesTheAlertsOnlyTheTripsAwaitingTheirSlip) {
  const Json vus = voyagesDeLaListe(societe(), AUJOURDHUI);
  // No period applies here, so v0 of May counts among the trips to invoice, whereas the list's
  // default period leaves it out.
  EXPECT_EQ(compteursDesVoyages(vus), Json::parse(R"({"enCours":3,"aFacturer":2})"))
      << "v6 to load, v5 and v4 on the road; v3 and v0 done and on no invoice";
  const Json attendus = voyagesDesAlertes(vus);
  ASSERT_EQ(attendus.size(), 1u);
  // The comparison is exact, so a column more or less fails it. Steps not reached must appear as
  // null even though the source row lacks those columns.
  EXPECT_EQ(attendus[0], Json::parse(R"({"id":"v3","numero_bon":"0430","date_bon":"2026-10-20","charge_litres":30000,
    "charge_le":"2026-10-21","depote_litres":29700,"depote_le":"2026-10-25","bon_signe":1,"retour_remis_le":null,
    "annule_le":null,"facture":null,"marketeur":{"nom":"Établissements Diallo"}})"));
}

}  // namespace
}  // namespace ambrelune::transport
