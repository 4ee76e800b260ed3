/*
 * Checks the transport home page: a list of things to do, and tiles that each give a figure, a
 * sentence and a link. Trip rows written as short JSON texts go through voyagesDeLaListe first, as
 * the page receives them already joined with their station, truck, driver and invoice.
 * accueilTransport then takes these trips, a separate list of invoices and the day's date. The
 * date is fixed here, since the day counts depend on it.
 */
#include "transport/accueil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/formats.h"
#include "socle/phrases.h"
#include "transport/liste_voyages.h"

namespace ambrelune::transport {
namespace {

constexpr const char* AUJOURDHUI = "2026-11-09";

// Starts from a complete trip that is not loaded, delivered or signed, then lets the given columns
// replace or add to it; a fixture states only what sets it apart.
Json voyage(const char* colonnes) {
  Json v = Json::parse(R"({"marketeur_client_id":"m1","station_id":"s1","destination_id":"d1","camion_id":"c1",
    "chauffeur_id":"ch1","produit_id":"essence","litres_bon":30000,"tarif_destination":9023,"forfait_litres":0,
    "forfait_prix_litre":0,"forfait_frais_route":0,"carburant_en":"bons","contre_plein_regle_sur_place":0,"bon_signe":0,
    "cree_le":"2026-11-01T08:00:00Z"})");
  v.update(Json::parse(colonnes));
  return v;
}

// No loading columns, so this trip still waits to be loaded.
const char* A_CHARGER = R"({"id":"v6","numero_bon":"0460","date_bon":"2026-11-08"})";
// Loaded but not delivered, and bound for d2 instead of the default d1.
const char* EN_ROUTE = R"({"id":"v5","numero_bon":"0450","date_bon":"2026-11-05","charge_litres":30000,
  "charge_le":"2026-11-06","destination_id":"d2"})";
// Destination d9 has no row and station s2 has no locality, which tests the sentences when a name
// is missing.
const char* EN_ROUTE_VERS_RIEN = R"({"id":"v4","numero_bon":"0440","date_bon":"2026-11-04","charge_litres":30000,
  "charge_le":"2026-11-04","destination_id":"d9","station_id":"s2"})";
// Delivered, signed and already on invoice f2, but its return note has not been handed over.
const char* SUR_UNE_FACTURE = R"({"id":"v8","numero_bon":"0435","date_bon":"2026-10-30","charge_litres":30000,
  "charge_le":"2026-10-31","depote_litres":30000,"depote_le":"2026-11-05","bon_signe":1})";
// Delivered on 25 October, 15 days before the test date, with neither a return handed over nor an
// invoice: it awaits two things at once.
const char* FACTURABLE_EN_RETARD = R"({"id":"v3","numero_bon":"0430","date_bon":"2026-10-20","charge_litres":30000,
  "charge_le":"2026-10-21","depote_litres":29700,"depote_le":"2026-10-25","bon_signe":1})";
// Its return note is handed over and no invoice line cites it, so invoicing is all that is left.
const char* RENDU_A_FACTURER = R"({"id":"v7","numero_bon":"0425","date_bon":"2026-10-10","charge_litres":30000,
  "charge_le":"2026-10-11","depote_litres":30000,"depote_le":"2026-10-12","bon_signe":1,"retour_remis_le":"2026-10-15"})";
// Returned and on invoice f1: nothing is awaited, so it must not appear among the things to do.
const char* TERMINE_ET_FACTURE = R"({"id":"v2","numero_bon":"0420","date_bon":"2026-10-02","charge_litres":30000,
  "charge_le":"2026-10-03","depote_litres":30000,"depote_le":"2026-10-04","bon_signe":1,"retour_remis_le":"2026-10-08"})";
const char* ANNULE = R"({"id":"v1","numero_bon":"0410","date_bon":"2026-10-01","annule_le":"2026-10-01T10:00:00Z"})";

// The trips as the lists read them, most recent note first.
Json voyagesVus(std::vector<const char*> colonnes) {
  RangeesDesVoyages r;
  r.voyages = Json::array();
  for (const char* c : colonnes) r.voyages.push_back(voyage(c));
  r.factures = Json::parse(R"([{"id":"f1","numero":"F-0012","marketeur_client_id":"m1","datee_du":"2026-10-31"},
                               {"id":"f2","numero":"F-0013","marketeur_client_id":"m1","datee_du":"2026-11-06"}])");
  // These lines are what makes v2 and v8 invoiced; a trip that no line cites is still to be
  // invoiced. They stay in place when a test passes fewer trips.
  r.lignes = Json::parse(R"([{"id":"l1","facture_id":"f1","voyage_id":"v2"},{"id":"l2","facture_id":"f2","voyage_id":"v8"}])");
  r.reglements = Json::array();
  r.stations = Json::parse(R"([{"id":"s1","nom":"Station de Kaloum","localite":"Conakry"},{"id":"s2","nom":"Dépôt Nord"}])");
  r.destinations = Json::parse(R"([{"id":"d1","nom":"Kindia"},{"id":"d2","nom":"Siguiri"}])");
  r.camions = Json::parse(R"([{"id":"c1","immatriculation":"RC-4512-A"}])");
  r.chauffeurs = Json::parse(R"([{"id":"ch1","nom":"Mamadou Bah","telephone":"620123456"}])");
  r.marketeurs = Json::parse(R"([{"id":"m1","nom":"Établissements Diallo","propre":0,"prix_contre_plein":12000}])");
  r.reglages = r.structures = r.surcharges = Json::array();
  return voyagesDeLaListe(std::move(r), AUJOURDHUI);
}

// A title is stored as a structured phrase and must be flattened before it is compared, unlike
// detail, which is already plain text.
std::string texte(const Json& phrase) { return socle::texteDe(socle::phraseDepuisJson(phrase)); }
// Expected amounts go through the real formatters, so the tests do not depend on the kind of space
// these put between digits.
std::string litres(std::int64_t l) { return socle::formaterLitres(l); }
const std::string CHAUFFEUR = "Mamadou Bah, " + socle::formaterTelephone("620123456");

// Ranks are 0 for trips in progress, 1 for returns awaited, 2 for notes to invoice and 3 for money
// to receive; moving a tile breaks the tests that use its rank.
Json tuile(const Json& accueil, std::size_t rang) { return accueil.at("tuiles").at(rang); }

TEST(AccueilTransport, EachCarriedNoteStandsOnceWithWhatItAwaits) {
  // The trips come in by most recent note, from 0460 down to 0410; the expected lists below follow
  // another order.
  const Json accueil =
      accueilTransport(voyagesVus({A_CHARGER, EN_ROUTE, SUR_UNE_FACTURE, FACTURABLE_EN_RETARD, RENDU_A_FACTURER,
                                   TERMINE_ET_FACTURE, ANNULE}),
                       Json::array(), AUJOURDHUI);
  const Json& lignes = accueil.at("aFaire");
  // Five lines for seven trips: v2 is finished and v1 cancelled. The assertion stops the test
  // here, before the loop reads lines that may not exist.
  ASSERT_EQ(lignes.size(), 5u);
  struct Attendu {
    const char *id, *ton, *icone;
    std::string titre, detail;
    std::vector<std::string> gestes;
  };
  // The order is loading, then the road, then returns by oldest delivery, then invoicing, so v3
  // (25/10) comes before v8 (05/11) despite its lower number. The tone of a late return follows
  // its age: "er" at 15 days, "al" at 4. The amount for v7 is 30000 litres × 9023 / 100 = 2706900,
  // the rate being in hundredths of a franc per litre.
  const std::vector<Attendu> attendus = {
      {"v6", "at", "horloge", "Voyage 0460 pas encore chargé",
       "Station de Kaloum · " + litres(30000) + " d'essence · camion RC-4512-A et Mamadou Bah", {"Noter le chargement"}},
      {"v5", "pe", "camion-route", "Voyage 0450 en route vers Siguiri depuis le 06/11",
       CHAUFFEUR + " · le dépotage se saisit à l'arrivée à Kaloum, puis le bon de livraison se facture",
       {"Noter le dépotage"}},
      // Oldest delivery first; late, invoiceable: "Nouvelle facture" on the same line, and not a second time.
      {"v3", "er", "document", "Bon de retour du 0430 pas encore remis à Établissements Diallo",
       CHAUFFEUR + " · livré et signé à Kaloum le 25/10, 15 jours ; pas encore facturé",
       {"Noter le bon de retour remis", "Nouvelle facture"}},
      {"v8", "al", "document", "Bon de retour du 0435 pas encore remis à Établissements Diallo",
       CHAUFFEUR + " · livré et signé à Kaloum le 05/11, 4 jours ; sans lui, la facture F-0013 reste bloquée",
       {"Noter le bon de retour remis"}},
      {"v7", "pe", "facture", "Bon de livraison 0425 livré et signé, pas encore facturé",
       "Station de Kaloum · " + litres(30000) + " · transport à facturer " + socle::formaterFrancs(2706900),
       {"Nouvelle facture"}},
  };
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    const Attendu& a = attendus[i];
    SCOPED_TRACE(a.id);
    EXPECT_EQ(lignes[i].at("id"), a.id);
    EXPECT_EQ(lignes[i].at("ton"), a.ton);
    EXPECT_EQ(lignes[i].at("icone"), a.icone);
    EXPECT_EQ(texte(lignes[i].at("titre")), a.titre);
    EXPECT_EQ(lignes[i].at("detail"), a.detail);
    std::vector<std::string> gestes;
    for (const Json& g : lignes[i].at("gestes")) gestes.push_back(g.at("libelle"));
    EXPECT_EQ(gestes, a.gestes);
  }
  // The second gesture of v3 opens the new invoice screen, which spares a separate line for the
  // same note.
  EXPECT_EQ(lignes[2].at("gestes").at(1).at("vers"), Json({{"ecran", "nouvelle"}}));

  EXPECT_EQ(accueil.at("introduction"),
            "Lundi 9 novembre 2026 · vos voyages, vos bons de livraison à retourner et à facturer, et les papiers de vos "
            "camions.");
  // The value counts v6, not loaded yet, together with v5, on the road.
  EXPECT_EQ(tuile(accueil, 0), Json({{"libelle", "Voyages en cours"},
                                     {"valeur", "2"},
                                     {"phrase", "0460 pas encore chargé · 0450 en route vers Siguiri"},
                                     {"alerte", false},
                                     {"vers", {{"ecran", "voyages"}, {"onglet", "en_cours"}}}}));
  EXPECT_EQ(tuile(accueil, 1).at("phrase"), "0430 et 0435, le plus ancien livré le 25/10");
  EXPECT_EQ(tuile(accueil, 1).at("vers"), Json({{"ecran", "voyages"}, {"onglet", "a_retourner"}}));
  // 0430 is counted here and in the returns tile, as it awaits both. 0435 is left out since it is
  // already on an invoice.
  EXPECT_EQ(tuile(accueil, 2).at("phrase"), "0430 et 0425, livrés et signés");
  EXPECT_EQ(tuile(accueil, 2).at("valeur"), "2");
}

TEST(AccueilTransport, TilesSayWhatIsLeftWhenLittleIs) {
  struct Cas {
    const char* nom;
    std::vector<const char*> voyages;
    std::size_t tuile;
    const char* phrase;
    Json vers;
  };
  // A single awaited return links straight to its trip, while none or several link to the list.
  // With nothing to invoice, the sentence announces the trips on the road instead, with its
  // articles and "leur" put in the plural for two; with none on the road either, it falls back to
  // a fixed text.
  const std::vector<Cas> cas = {
      {"one awaited return leads to its trip", {FACTURABLE_EN_RETARD}, 1, "0430, livré le 25/10, 15 jours",
       {{"ecran", "voyage"}, {"id", "v3"}}},
      {"nothing awaited", {A_CHARGER}, 1, "Tous les bons de retour sont remis", {{"ecran", "voyages"}, {"onglet", "a_retourner"}}},
      {"nothing to invoice, one on the road", {EN_ROUTE, TERMINE_ET_FACTURE}, 2, "le 0450 dès son dépotage à Kaloum",
       {{"ecran", "nouvelle"}}},
      {"nothing to invoice, two on the road", {EN_ROUTE, EN_ROUTE_VERS_RIEN}, 2, "les 0450 et 0440 dès leur dépotage",
       {{"ecran", "nouvelle"}}},
      {"nothing at all", {ANNULE}, 2, "Aucun bon de livraison livré et signé à facturer", {{"ecran", "nouvelle"}}},
      {"nothing in progress", {ANNULE}, 0, "Aucun voyage en cours", {{"ecran", "voyages"}, {"onglet", "en_cours"}}},
      // No destination row and a station without locality: kept as written.
      {"on the road to nowhere", {EN_ROUTE_VERS_RIEN}, 0, "0440 en route vers ", {{"ecran", "voyages"}, {"onglet", "en_cours"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Json t = tuile(accueilTransport(voyagesVus(c.voyages), Json::array(), AUJOURDHUI), c.tuile);
    EXPECT_EQ(t.at("phrase"), c.phrase);
    EXPECT_EQ(t.at("vers"), c.vers);
  }
  const Json rien = accueilTransport(voyagesVus({ANNULE}), Json::array(), AUJOURDHUI);
  EXPECT_TRUE(rien.at("aFaire").empty());
  // The missing destination leaves an empty name between its two spaces, so the double space is
  // expected.
  EXPECT_EQ(texte(accueilTransport(voyagesVus({EN_ROUTE_VERS_RIEN}), Json::array(), AUJOURDHUI).at("aFaire").at(0).at("titre")),
            "Voyage 0440 en route vers  depuis le 04/11");
}

// Holds just the columns the receivable tile is tested on; the amount sits under calcul.
Json facture(const char* numero, const char* etat, const char* datee, std::int64_t aRecevoir) {
  return {{"numero", numero}, {"etat", etat}, {"datee_du", datee}, {"calcul", {{"aRecevoir", aRecevoir}}}};
}

TEST(AccueilTransport, TheReceivableTileNamesTheInvoicesToReceiveThenTheBlockedOnes) {
  struct Cas {
    const char* nom;
    Json factures;
    std::string valeur, phrase;
  };
  // The value adds up the invoices to receive, 300 + 200 = 500, and leaves blocked ones out; their
  // total appears in the sentence alone, 1 + 2 = 3 in the last case. Numbers are listed by date,
  // not in the order given, and a paid invoice counts nowhere.
  const std::vector<Cas> cas = {
      {"none", Json::array({facture("F-1", "payee", "2026-10-01", 100)}), socle::formaterFrancs(0),
       "Aucune facture à recevoir"},
      {"to receive, oldest first, then one blocked",
       Json::array({facture("F-2", "a_recevoir", "2026-10-20", 300), facture("F-1", "a_recevoir", "2026-10-01", 200),
                    facture("F-3", "bloquee", "2026-10-25", 500000)}),
       socle::formaterFrancs(500), "F-1, F-2 · et F-3 bloquée, " + socle::formaterFrancs(500000)},
      {"only blocked ones", Json::array({facture("F-4", "bloquee", "2026-10-26", 1), facture("F-3", "bloquee", "2026-10-25", 2)}),
       socle::formaterFrancs(0), "F-3 et F-4 bloquées, " + socle::formaterFrancs(3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // No trips are passed: this tile draws on the invoice list given as second argument.
    const Json t = tuile(accueilTransport(Json::array(), c.factures, AUJOURDHUI), 3);
    EXPECT_EQ(t.at("valeur"), c.valeur);
    EXPECT_EQ(t.at("phrase"), c.phrase);
    EXPECT_EQ(t.at("vers"), Json({{"ecran", "factures"}, {"onglet", "a_recevoir"}}));
  }
}

}  // namespace
}  // namespace ambrelune::transport
