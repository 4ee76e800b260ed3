/*
 * Builds a small search index in memory and checks what the transport search answers for it.
 * index() joins the trips and drivers given by a test to fixed invoices, trucks, marketers and
 * stations, and rechercheTransport() is then run on the result with one query after another. The
 * expected values are the French texts shown on screen, so a change of wording fails here just as
 * a change of matching does.
 */
#include "transport/recherche_transport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/formats.h"

namespace ambrelune::transport {
namespace {

// Trips made here share their marketer, station, truck and driver, so only the id, the number and
// the stage tell two apart. A query on a shared text such as "kaloum" therefore meets each trip of
// the index that is not cancelled.
Json voyage(const std::string& id, const std::string& numero, const char* etape = "en_route") {
  return {{"id", id},
          {"numero_bon", numero},
          {"etape", etape},
          {"litres_bon", 30000},
          {"marketeur", {{"nom", "Établissements Diallo"}}},
          {"station", {{"nom", "Station de Kaloum"}, {"localite", "Conakry"}}},
          {"camion", {{"immatriculation", "RC-4512-A"}}},
          {"chauffeur", {{"nom", "Mamadou Bah"}}}};
}

// "Kaloum" is placed on purpose in an invoice, a marketer and a station, so one word can reach
// several groups. Truck k2 is inactive and station s2 has a null locality, which the detail texts
// below depend on.
Json index(const Json& voyages, const Json& chauffeurs = Json::array()) {
  const Json factures = Json::parse(R"([{"id":"f1","numero":"F-0012","marketeur":{"nom":"Kaloum Pétrole"},
    "calcul":{"aRecevoir":1200000}}])");
  const Json camions = Json::parse(R"([{"id":"k1","immatriculation":"RC-4512-A","actif":1},
    {"id":"k2","immatriculation":"RC-0999-B","actif":0}])");
  const Json marketeurs = Json::parse(R"([{"id":"m1","nom":"Kaloum Pétrole"}])");
  const Json stations = Json::parse(R"([{"id":"s1","nom":"Station de Kaloum","localite":"Conakry"},
    {"id":"s2","nom":"Dépôt Nord","localite":null}])");
  return indexDeLaRecherche(voyages, factures, camions, chauffeurs, marketeurs, stations);
}

// Keeps the order of the answer, so comparing the result with a list checks the order of the
// groups too.
std::vector<std::string> cles(const Json& reponse) {
  std::vector<std::string> c;
  for (const Json& g : reponse.at("groupes")) c.push_back(g.at("cle"));
  return c;
}

TEST(RechercheTransport, OneSubstringOverTheJoinedTextsWithoutAccentsOrCase) {
  const Json i = index(Json::array({voyage("v1", "0450"), voyage("v0", "0410", "annule")}));
  struct Cas {
    const char* q;
    std::vector<std::string> groupes;
    const char* phrase;
  };
  // "KALOUM" finds 4: trip v1, marketer m1 and station s1, which share the group "marketeurs", and
  // invoice f1. "kaloum conakry" spans two neighbouring fields, name then locality, which only v1
  // and s1 have side by side.
  const std::vector<Cas> cas = {
      {"KALOUM", {"voyages", "marketeurs", "factures"}, "4 résultats, sur toute la période, rangés par nature."},
      {"petrole", {"marketeurs", "factures"}, "2 résultats, sur toute la période, rangés par nature."},
      {"kaloum conakry", {"voyages", "marketeurs"}, "2 résultats, sur toute la période, rangés par nature."},
      {"  0999 ", {"camions"}, "Un résultat, sur toute la période, rangés par nature."},
      {"0410", {}, "Aucun résultat, sur toute la période, rangés par nature."},  // a cancelled trip is no result
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.q);
    const Json r = rechercheTransport(i, c.q);
    EXPECT_EQ(cles(r), c.groupes);
    EXPECT_EQ(r.at("phrase"), c.phrase);
  }
  const Json camion = rechercheTransport(i, " 0999 ");
  EXPECT_EQ(camion.at("titre"), "Résultats pour « 0999 »");
  EXPECT_EQ(camion.at("groupes")[0].at("compte"), "1 camion");
  // Compares the whole object, so a field added to or dropped from a result fails. An inactive
  // truck is still found, with its state as the detail.
  EXPECT_EQ(camion.at("groupes")[0].at("resultats")[0],
            Json({{"id", "k2"}, {"titre", "RC-0999-B"}, {"mono", true}, {"detail", "Désactivé"},
                  {"vers", {{"ecran", "camion"}, {"id", "k2"}}}}));
  const Json kaloum = rechercheTransport(i, "kaloum");
  EXPECT_EQ(kaloum.at("groupes")[0].at("resultats")[0].at("detail"),
            "Station de Kaloum · RC-4512-A · " + socle::formaterLitres(30000));
  // This group mixes a marketer and a station, so its count uses the general word where the truck
  // group says "1 camion".
  EXPECT_EQ(kaloum.at("groupes")[1].at("compte"), "2 résultats");
  EXPECT_EQ(kaloum.at("groupes")[1].at("resultats")[1].at("detail"), "Conakry");
  EXPECT_EQ(kaloum.at("groupes")[2].at("resultats")[0].at("detail"), "Kaloum Pétrole · " + socle::formaterFrancs(1200000));
  // Station s2 has no locality to show, so its detail falls back to the plain word.
  EXPECT_EQ(rechercheTransport(i, "nord").at("groupes")[0].at("resultats")[0].at("detail"), "Station");
  EXPECT_EQ(rechercheTransport(i, "zzz").at("vide"), "Rien ne correspond à « zzz », sur toute la période.");
}

TEST(RechercheTransport, FiveResultsAGroupAndTheListLinkOnlyForTrips) {
  Json voyages = Json::array();
  Json chauffeurs = Json::array();
  // Seven of each, to go past the limit of a group. The trips are numbered 071 to 077, and no
  // driver's name or phone contains "07".
  for (int n = 1; n <= 7; ++n) {
    voyages.push_back(voyage("v" + std::to_string(n), "07" + std::to_string(n)));
    chauffeurs.push_back({{"id", "ch" + std::to_string(n)}, {"nom", "Sow " + std::to_string(n)}, {"telephone", "620123456"}});
  }
  const Json i = index(voyages, chauffeurs);
  const Json trajets = rechercheTransport(i, "07");
  EXPECT_EQ(trajets.at("groupes")[0].at("compte"), "7 voyages");
  EXPECT_EQ(trajets.at("groupes")[0].at("resultats").size(), RESULTATS_PAR_GROUPE);
  EXPECT_EQ(trajets.at("groupes")[0].at("lien"), "Voir les 7 dans la liste");
  const Json sow = rechercheTransport(i, "sow");
  EXPECT_EQ(cles(sow), std::vector<std::string>{"chauffeurs"});
  EXPECT_EQ(sow.at("groupes")[0].at("resultats").size(), RESULTATS_PAR_GROUPE);
  // Seven drivers are found and some are held back, yet there is no link: only the trips have a
  // list to open.
  EXPECT_TRUE(sow.at("groupes")[0].at("lien").is_null());
  EXPECT_EQ(sow.at("groupes")[0].at("resultats")[0].at("detail"), socle::formaterTelephone("620123456"));
  // The total counts the matches before the cut to RESULTATS_PAR_GROUPE. The query is part of the
  // phone number, which is searched as well as the name.
  EXPECT_EQ(rechercheTransport(i, "620123").at("groupes")[0].at("total"), 7);
}

TEST(RechercheTransport, WithoutAQueryOnlyTheHint) {
  // Blanks are trimmed to an empty query. "vide" stays null because nothing was searched, unlike
  // "zzz" above, which searched and found nothing.
  EXPECT_EQ(rechercheTransport(index(Json::array()), "   "),
            Json({{"q", ""},
                  {"titre", "Recherche"},
                  {"phrase", "Un numéro de bon de livraison, un camion, un chauffeur, une station, un marketeur ou une facture."},
                  {"vide", nullptr},
                  {"groupes", Json::array()}}));
}

}  // namespace
}  // namespace ambrelune::transport
