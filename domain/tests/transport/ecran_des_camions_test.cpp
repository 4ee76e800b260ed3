/*
 * Checks the truck list, the truck sheet and the two small phrase helpers they show. The tests on
 * trucks first build a fleet with parcDe(), which joins trucks and papers to fixed settings, and
 * then give that fleet to listeDesCamions or ficheDuCamion with the same day. The fleet and the
 * screen must share AUJOURDHUI, because remaining days are counted from it. Expected values are
 * the final texts and tones, so a change of wording shows up here.
 */
#include <gtest/gtest.h>

#include "socle/societe_de_test.h"
#include "transport/ecran_des_camions.h"
#include "transport/fiche_du_camion.h"
#include "transport/parc.h"

namespace ambrelune::transport {
namespace {
// Apart from the other tests of the folder, built with them in one unit.
namespace essai_de_l_ecran_des_camions {

using namespace socle::essai;

const std::string CAMION_A = uuid(1), CAMION_B = uuid(2), CAMION_C = uuid(3);
constexpr std::string_view AUJOURDHUI = "2026-11-09";

Json camion(const std::string& id, const char* immatriculation, const Json& plus = Json::object()) {
  // By default the truck is active, has no driver and has no mileage or oil change data, so it
  // raises no maintenance alert until a test supplies those figures.
  Json c = {{"id", id}, {"transporteur_id", nullptr}, {"immatriculation", immatriculation}, {"chauffeur_habituel_id", nullptr},
            {"compartiments", 3}, {"capacite_litres", 36000}, {"kilometrage", nullptr}, {"kilometrage_releve_le", nullptr},
            {"derniere_vidange_km", nullptr}, {"vidange_tous_les_km", nullptr}, {"actif", 1}};
  c.update(plus);
  return c;
}

Json papier(const char* id, const std::string& camionId, const char* genre, const char* fin, const Json& plus = Json::object()) {
  // valable_jusquau is the only date set by default. An older paper is linked by putting its id in
  // remplace_id of the newer one.
  Json p = {{"id", id}, {"camion_id", camionId}, {"genre", genre}, {"delivre_le", nullptr}, {"valable_jusquau", fin},
            {"remplace_id", nullptr}, {"renouvellement_en_cours_le", nullptr}};
  p.update(plus);
  return p;
}

Json parcDe(const Json& camions, const Json& papiers = Json::array()) {
  // The tables are recognised by position: trucks first, papers second, settings last. The four
  // between are empty here, and moving one would feed rows to the wrong table.
  return parc({camions, papiers, Json::array(), Json::array(), Json::array(), Json::array(),
               Json::array({{{"alerte_papier_jours", 30}, {"alerte_vidange_km", 2000}}})},
              AUJOURDHUI);
}

TEST(PhraseDesCapacites, OneCapacityIsSingularSeveralAreListedLargestFirst) {
  struct Cas {
    std::vector<std::int64_t> capacites;
    const char* phrase;
  };
  for (const Cas& cas : {
           Cas{{38000}, "citerne de 38\u202F000 L"},
           Cas{{25000, 38000, 30000, 38000}, "citernes de 38\u202F000 L, de 30\u202F000 L et de 25\u202F000 L"},
           Cas{{30000, 38000}, "citernes de 38\u202F000 L et de 30\u202F000 L"},
           Cas{{}, ""},
       }) {
    EXPECT_EQ(phraseDesCapacites(cas.capacites), cas.phrase);
  }
}

TEST(PastilleDEntretien, SaysWhatIsDueFromTheAlertOfItsKind) {
  struct Cas {
    const char* nom;
    Json alerte;
    Json pastille;
  };
  // The sign tells late from upcoming: -1200 km is 1 200 km late, 800 km is still ahead. Zero
  // reads differently by unit, "À faire" for kilometres and "Aujourd'hui" for days. The tone
  // repeats the alert's gravite, and a null alert means up to date.
  for (const Cas& cas : {
           Cas{"aucune", nullptr, {{"texte", "À jour"}, {"ton", "ok"}}},
           Cas{"à faire", {{"gravite", "er"}, {"km", 0}}, {{"texte", "À faire"}, {"ton", "er"}}},
           Cas{"en retard au compteur", {{"gravite", "er"}, {"km", -1200}}, {{"texte", "En retard de 1\u202F200 km"}, {"ton", "er"}}},
           Cas{"en retard de jours", {{"gravite", "er"}, {"jours", -3}}, {{"texte", "En retard de 3 jours"}, {"ton", "er"}}},
           Cas{"aujourd'hui", {{"gravite", "al"}, {"jours", 0}}, {{"texte", "Aujourd'hui"}, {"ton", "al"}}},
           Cas{"dans un jour", {{"gravite", "al"}, {"jours", 1}}, {{"texte", "Dans 1 jour"}, {"ton", "al"}}},
           Cas{"dans des km", {{"gravite", "al"}, {"km", 800}}, {{"texte", "Dans 800 km"}, {"ton", "al"}}},
       }) {
    EXPECT_EQ(pastilleDEntretien(cas.alerte), cas.pastille) << cas.nom;
  }
}

TEST(ListeDesCamions, ATruckWithoutPapersIsUpToDateAndAnOilChangeAtZeroIsPassed) {
  const Json liste = listeDesCamions(
      parcDe(Json::array({camion(CAMION_A, "RC 1000 AA",
                                 {{"kilometrage", 120000}, {"derniere_vidange_km", 110000}, {"vidange_tous_les_km", 10000}}),
                          camion(CAMION_B, "RC 2000 BB", {{"capacite_litres", 30000}}),
                          camion(CAMION_C, "RC 3000 CC", {{"actif", 0}})}),
             Json::array({papier("p1", CAMION_B, "visite_technique", "2026-11-01"),
                          papier("p2", CAMION_C, "assurance_camion", "2026-10-01")})),
      AUJOURDHUI);
  ASSERT_EQ(liste["lignes"].size(), 2u);
  // The truck with the expired paper comes first, although both the input and the plates put RC
  // 1000 AA ahead of it.
  const Json& b = liste["lignes"][0];
  EXPECT_EQ(b["papiers"], Json::parse(R"({"pastille":{"texte":"1 à régler","ton":"er"},"detail":"visite technique expirée"})"));
  const Json& a = liste["lignes"][1];
  // No paper at all is not an alert: the badge stays "ok" and the detail counts zero, in the
  // singular as French requires.
  EXPECT_EQ(a["papiers"], Json::parse(R"({"pastille":{"texte":"À jour","ton":"ok"},"detail":"0 papier valable"})"));
  EXPECT_EQ(a["entretiens"], Json::parse(R"({"pastille":{"texte":"Vidange","ton":"er"},"detail":"dépassée de 0 km"})"));
  EXPECT_EQ(a["compartiments"], "3 compartiments");
  // The deactivated truck leaves the rows and is listed apart with just its id and plate. Its
  // expired insurance is absent from the figures below as well.
  EXPECT_EQ(liste["desactives"], Json::parse(R"([{"id":")" + CAMION_C + R"(","immatriculation":"RC 3000 CC"}])"));

  const Json& chiffres = liste["chiffres"];
  EXPECT_EQ(chiffres[0]["ligne"], "citernes de 36\u202F000 L et de 30\u202F000 L");
  // "Tous sur" is used because the papers to settle belong to a single truck, which is then named.
  EXPECT_EQ(chiffres[1]["ligne"], "tous sur le RC 2000 BB, dont la visite technique expirée");
  EXPECT_EQ(chiffres[1]["ton"], "er");
  EXPECT_EQ(chiffres[2]["ligne"], "vidange du RC 1000 AA dépassée de 0 km");
  EXPECT_EQ(chiffres[3]["ligne"], "aucun camion sur la route");
  // The deactivated truck's expired paper is not followed; the oil change reads its remainder and the next one.
  const Json& aSuivre = liste["aSuivre"];
  ASSERT_EQ(aSuivre["nombre"], 2);
  // From 1 to 9 November is 8 days late.
  EXPECT_EQ(aSuivre["alertes"][0]["detail"], "depuis le 01/11/2026, 8 jours");
  EXPECT_EQ(aSuivre["alertes"][1]["titre"], "Vidange du RC 1000 AA");
  EXPECT_EQ(aSuivre["alertes"][1]["detail"], "dépassée de 0 km : prochaine à 120\u202F000 km");
  EXPECT_EQ(aSuivre["note"], "Alerte 30 jours avant l'expiration ; vidange signalée à moins de 2\u202F000 km");
}

TEST(FicheDuCamion, PapersSayTheirRenewalAndOnlyTheConformityCertificateIsValidAYear) {
  // Four papers give three rows, since p0 is replaced by p3 and survives only as the "ancien" date
  // of that row. The rows run from the earliest expiry to the latest.
  const Json p = parcDe(Json::array({camion(CAMION_A, "RC 1000 AA")}),
                        Json::array({papier("p1", CAMION_A, "visite_technique", "2026-11-01",
                                            {{"renouvellement_en_cours_le", "2026-11-02T08:00:00Z"}, {"delivre_le", "2025-11-02"}}),
                                     papier("p2", CAMION_A, "certificat_conformite", "2027-06-01", {{"delivre_le", "2026-06-01"}}),
                                     papier("p3", CAMION_A, "assurance_camion", "2027-09-01", {{"remplace_id", "p0"}}),
                                     papier("p0", CAMION_A, "assurance_camion", "2026-09-01")}));
  const Json fiche = ficheDuCamion(p, CAMION_A, AUJOURDHUI);
  const Json& lignes = fiche["papiers"]["lignes"];
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0]["etat"], Json::parse(R"({"texte":"Renouvellement en cours","ton":"pe"})"));
  // A renewal in progress changes the badge but settles nothing: the paper can still be renewed
  // and still counts as "1 papier à régler" in the truck's badges.
  EXPECT_TRUE(lignes[0]["renouveler"]);
  EXPECT_EQ(lignes[0]["delivre"], "délivré le 02/11/2025");
  // The wording depends on the kind of paper, not on its dates: the technical visit above also
  // spans about a year, yet reads only "délivré le".
  EXPECT_EQ(lignes[1]["delivre"], "valable un an, délivré le 01/06/2026");
  EXPECT_EQ(lignes[2]["ancien"], "l'ancien valait jusqu'au 01/09/2026");
  EXPECT_EQ(fiche["pastilles"][1], Json::parse(R"({"texte":"1 papier à régler","ton":"er"})"));
  // CAMION_B is not in this fleet, and an unknown id yields null instead of an exception.
  EXPECT_EQ(ficheDuCamion(p, CAMION_B, AUJOURDHUI), nullptr);

  const Json sansPapier = ficheDuCamion(parcDe(Json::array({camion(CAMION_A, "RC 1000 AA")})), CAMION_A, AUJOURDHUI);
  // Without papers there is no paper badge at all, not one that counts zero; only the truck's
  // whereabouts remain.
  EXPECT_EQ(sansPapier["pastilles"], Json::parse(R"([{"texte":"Au parc","ton":"at"}])"));
  EXPECT_EQ(sansPapier["papiers"]["note"],
            "Les papiers qui expirent montent en haut. Une alerte part 30 jours avant, puis chaque semaine.");
}

}  // namespace essai_de_l_ecran_des_camions
}  // namespace
}  // namespace ambrelune::transport
