/*
 * Runs the search over one small company held in memory and checks what comes back: groups by
 * kind, each with its titles, details, count and link to the full list. The Entreprise fixture
 * holds the rows, and its chercher method prepares the searchable texts from them and then queries
 * both. Rows refer to each other by id, so a query can reach a row through the name of a linked
 * one. The expected counts depend on these rows, so a row added to the fixture can change several
 * tests at once.
 */
#include "marketeur/accueil/recherche_du_marketeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

// The members stay public and mutable so that a test can add rows before it searches. Names
// overlap on purpose: "Diallo" appears in a client, a carrier and the subject of a received
// invoice, which lets one query fill several groups.
struct Entreprise {
  Json bons = Json::array();
  // Order c2 has no number yet, and its title must then read "numéro à venir". Neither order holds
  // a client name, so finding one by "sow" goes through client_id.
  Json commandes = lignes("bons_commande", R"([{"id":"c1","numero":119,"client_id":"cl1","quantite_litres":33000},
                                               {"id":"c2","client_id":"cl2","quantite_litres":20000}])");
  Json clients = lignes("clients", R"([{"id":"cl1","nom":"Établissements Diallo"},{"id":"cl2","nom":"Sow et fils"}])");
  // "Ratoma" stands only in the address of st1, and a match there must bring up its owner cl1,
  // since stations have no group of their own.
  Json stations = lignes("stations_client", R"([{"id":"st1","client_id":"cl1","nom":"Station Kipé","adresse":"Ratoma"},
                                               {"id":"st2","client_id":"cl1","nom":"Station Matoto"},
                                               {"id":"st3","client_id":"cl2","nom":"Station Coyah"}])");
  // The outer braces list the rows and the next pair makes one object of key and value pairs.
  Json sommiers = Json::array(
      {{{"id", "s1"}, {"code", "4521"}, {"reference_sgp", "SGP-88"}, {"bateau", "MT Kaloum"}, {"solde", 120000}}});
  // Carrier t2 is inactive, and the search must still find it.
  Json transporteurs = lignes(
      "transporteurs", R"([{"id":"t1","nom":"Trans Diallo","actif":1},{"id":"t2","nom":"Bah Transit","actif":0}])");
  // The full number is not stored: prefix KVR from the settings, year 2026 and number 4 make
  // KVR/F/26/004. This invoice is cancelled, which its detail has to say.
  Json facturesClients =
      lignes("factures_clients", R"([{"id":"fc1","client_nom":"Établissements Diallo","numero":4,"annee":2026,
                                                        "annule_le":"2026-11-02T08:00:00Z"}])");
  // Only the carrier's id is here, so the name in the result's detail has to come from the carrier
  // rows.
  Json facturesTransporteur =
      lignes("factures_transporteur", R"([{"id":"ft1","numero":"TD-7","transporteur_id":"t1"}])");
  // The issuer is SONAP, so "diallo" and "acompte" can match this invoice only through its
  // subject.
  Json facturesRecues =
      lignes("factures_recues", R"([{"id":"fr1","numero":"S-12","emetteur":"SONAP","objet":"Diallo, acompte",
                                                      "montant":1500000}])");
  Json reglages = lignes("reglages_marketeur", R"([{"prefixe_bons":"KVR"}])");

  // Numbers run from KVR/26/010 upwards, one per note, and keep three digits for up to 90 notes.
  explicit Entreprise(int bonsDeDiallo = 1) {
    for (int i = 0; i < bonsDeDiallo; ++i) {
      bons.push_back({{"id", "b" + std::to_string(i)},
                      {"numeroComplet", "KVR/26/0" + std::to_string(10 + i)},
                      {"client_nom", "Établissements Diallo"},
                      {"station_nom", i == 0 ? "" : "Station Kipé"},
                      {"transporteur_nom", "Trans Diallo"},
                      {"immatriculation", "RC 4512 A"},
                      {"chauffeur_nom", "Mamadou Bah"},
                      {"quantite_litres", 33000}});
    }
  }

  // The aggregate is filled by position, so the order here must follow the fields of
  // DonneesDeLaRecherche. The texts are rebuilt at each call, which is why rows pushed after
  // construction are found.
  Json chercher(std::string_view q) const {
    const DonneesDeLaRecherche donnees{bons,           commandes,     clients,         stations,
                                       sommiers,       transporteurs, facturesClients, facturesTransporteur,
                                       facturesRecues, reglages};
    return rechercheDuMarketeur(donnees, textesDeLaRecherche(donnees), q);
  }
};

// Gives an empty list when the group is absent, so a missing group shows up as a failed comparison
// of titles.
std::vector<std::string> titresDuGroupe(const Json& resultat, std::string_view cle) {
  std::vector<std::string> titres;
  for (const Json& g : resultat["groupes"]) {
    if (g["cle"] != cle) continue;
    for (const Json& l : g["lignes"]) titres.push_back(l["titre"]);
  }
  return titres;
}

// Each case looks at one group and ignores the others that the same query may fill:
// "etablissements" also matches the note of that client, for example. The queries are in lower
// case and without accents, while the rows have both.
TEST(RechercheDuMarketeur, TrouveChaqueNatureParSesTextesSansAccentNiCapitale) {
  const Entreprise e;
  struct Cas {
    const char* requete;
    const char* groupe;
    std::vector<std::string> titres;
  } cas[] = {
      {"etablissements", "clients", {"Établissements Diallo"}},
      {"ratoma", "clients", {"Établissements Diallo"}},
      {"kvr/26/010", "bons", {"KVR/26/010"}},
      {"mamadou", "bons", {"KVR/26/010"}},
      {"rc 4512", "bons", {"KVR/26/010"}},
      {"n° 119", "commandes", {"Bon de commande n° 119"}},
      {"sow", "commandes", {"Bon de commande numéro à venir"}},
      {"kaloum", "sommiers", {"Sommier 4521"}},
      {"sgp-88", "sommiers", {"Sommier 4521"}},
      {"transit", "transporteurs", {"Bah Transit"}},
      {"kvr/f/26/004", "factures", {"Facture KVR/F/26/004"}},
      {"td-7", "factures", {"Facture TD-7"}},
      {"acompte", "factures", {"Facture S-12"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(titresDuGroupe(e.chercher(c.requete), c.groupe), c.titres) << c.requete;
}

TEST(RechercheDuMarketeur, GroupesDansLeurOrdreAvecLeurDetail) {
  // The spaces around the query are dropped, but its capital is kept in the echoed text and the
  // title.
  const Json r = Entreprise().chercher("  Diallo ");
  EXPECT_EQ(r["requete"], "Diallo");
  EXPECT_EQ(r["titre"], "Résultats pour « Diallo »");
  std::vector<std::string> cles;
  for (const Json& g : r["groupes"]) cles.push_back(g["cle"]);
  // There is no sommiers group, because a kind without a match is left out instead of being shown
  // empty. The indexes used below rely on this list.
  EXPECT_EQ(cles, (std::vector<std::string>{"bons", "commandes", "clients", "transporteurs", "factures"}));
  EXPECT_EQ(r["groupes"][0]["lignes"][0]["detail"], "Établissements Diallo · 33\u202f000\u00a0L");
  // Stations st1 and st2 belong to cl1; st3 belongs to the other client and is not counted.
  EXPECT_EQ(r["groupes"][2]["lignes"][0]["detail"], "2 stations");
  EXPECT_EQ(r["groupes"][3]["lignes"][0]["detail"], "Transporteur");
  const Json& factures = r["groupes"][4];
  EXPECT_EQ(factures["compte"], "3 factures");
  EXPECT_EQ(factures["lignes"][0]["detail"], "Établissements Diallo · annulée");
  EXPECT_EQ(factures["lignes"][1]["detail"], "Trans Diallo");
  EXPECT_EQ(factures["lignes"][2]["detail"], "SONAP · 1\u202f500\u202f000\u00a0GNF");
  // One note, one order, one client, one carrier and three invoices make 7.
  EXPECT_EQ(r["chapeau"], "7 résultats, sur toute la période, rangés par nature.");
}

TEST(RechercheDuMarketeur, CinqPremiersEtLeLienVersLaListeSeulementPourLesGroupesQuiEnOntUne) {
  Entreprise e(6);
  // With s1 from the fixture these make six sommiers, all on the boat MT Kaloum, one more than a
  // group shows.
  for (int i = 2; i <= 6; ++i)
    e.sommiers.push_back(
        {{"id", "s" + std::to_string(i)}, {"code", "45" + std::to_string(i)}, {"bateau", "MT Kaloum"}, {"solde", 0}});
  const Json bons = e.chercher("kvr/26")["groupes"][0];
  // The number found counts all six notes, although the lines stop at PREMIERS.
  EXPECT_EQ(bons["nombre"], 6);
  EXPECT_EQ(bons["lignes"].size(), PREMIERS);
  EXPECT_EQ(bons["voirTout"], "Voir les 6 dans la liste");
  const Json sommiers = e.chercher("kaloum")["groupes"][0];
  EXPECT_EQ(sommiers["cle"], "sommiers");
  EXPECT_EQ(sommiers["compte"], "6 sommiers");
  EXPECT_EQ(sommiers["lignes"].size(), PREMIERS);
  // Sommiers are cut short in the same way but get no link, so a null here does not mean that all
  // the lines are shown.
  EXPECT_TRUE(sommiers["voirTout"].is_null());
}

TEST(RechercheDuMarketeur, SansRequeteNiResultat) {
  const Entreprise e;
  // A blank query is not a failed search: it gets the plain title and no "nothing found" sentence,
  // whereas "zzz" gets one.
  const Json vide = e.chercher("   ");
  EXPECT_EQ(vide["titre"], "Recherche");
  EXPECT_TRUE(vide["groupes"].empty());
  EXPECT_TRUE(vide["vide"].is_null());
  const Json rien = e.chercher("zzz");
  EXPECT_EQ(rien["chapeau"], "Aucun résultat, sur toute la période, rangés par nature.");
  EXPECT_EQ(rien["vide"], "Rien ne correspond à « zzz », sur toute la période.");
  EXPECT_EQ(rien["groupes"].size(), 0u);
  // Client cl2's name ends in "fils" and the station names start with "Station", so texts simply
  // joined by line breaks could match across two rows.
  EXPECT_EQ(e.chercher("fils\nstation")["vide"], "Rien ne correspond à « fils\nstation », sur toute la période.")
      << "a query never runs from one record's texts into the next one's";
  // Only station st3 contains "Coyah", and it counts once, through its client. The order of that
  // same client is not found by the station name.
  EXPECT_EQ(e.chercher("coyah")["chapeau"], "Un résultat, sur toute la période, rangés par nature.");
}

}  // namespace
}  // namespace ambrelune::marketeur
