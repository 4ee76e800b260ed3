#include "marketeur/bons/suggestions_du_transporteur.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(CleDuChauffeur, IgnoresBlanksAroundAndRunsOfBlanksAndCase) {
  EXPECT_EQ(cleDuChauffeur("  Mamadou \t DIALLO "), "mamadou diallo");
  EXPECT_EQ(cleDuChauffeur("Élise"), "élise");
  EXPECT_EQ(cleDuChauffeur("   "), "");
}

const Json CHAUFFEURS = Json::parse(R"([
  {"id": "c1", "transporteur_id": "t1", "nom": "Mamadou Diallo", "telephone": "655 10 20 30", "actif": 1},
  {"id": "c2", "transporteur_id": "t1", "nom": "Parti", "telephone": "600000000", "actif": 0},
  {"id": "c3", "transporteur_id": "t2", "nom": "Autre", "telephone": "611111111", "actif": 1},
  {"id": "p1", "transporteur_id": null, "nom": "Ibrahima Sow", "telephone": null, "actif": 1}
])");
const Json CAMIONS = Json::parse(R"([
  {"id": "k1", "transporteur_id": "t1", "immatriculation": "RC 4521 AE", "actif": 1},
  {"id": "kp", "transporteur_id": null, "immatriculation": "RC 1000 ZZ", "actif": 1},
  {"id": "kx", "transporteur_id": null, "immatriculation": "RC 2000 ZZ", "actif": 0}
])");

TEST(SuggestionsDuTransporteur, TakeItsRecordsThenItsNotesHighestNumberFirst) {
  const Json bons = Json::parse(R"([
    {"transporteur_id": "t1", "annee": null, "numero": null, "chauffeur_nom": "Sans Numero", "chauffeur_telephone": "622 22 22 22", "immatriculation": "RC 9 AA"},
    {"transporteur_id": "t1", "annee": 2026, "numero": 3, "chauffeur_nom": "mamadou  diallo", "chauffeur_telephone": "699999999", "immatriculation": "rc 4521 ae"},
    {"transporteur_id": "t1", "annee": 2026, "numero": 8, "chauffeur_nom": "Alpha Bah", "chauffeur_telephone": "655102030", "immatriculation": "RC 7 BB"},
    {"transporteur_id": "t2", "annee": 2026, "numero": 9, "chauffeur_nom": "Ailleurs", "chauffeur_telephone": "633333333", "immatriculation": "X"}
  ])");
  const Json s = suggestionsDuTransporteur(Json{{"id", "t1"}, {"propre", 0}}, CHAUFFEURS, CAMIONS, bons);
  EXPECT_EQ(s["chauffeurs"], Json::parse(R"([{"nom":"Mamadou Diallo","telephone":"655102030"},
    {"nom":"Alpha Bah","telephone":"655102030"},{"nom":"Sans Numero","telephone":"622222222"}])"));
  EXPECT_EQ(s["telephones"], Json::parse(R"([{"telephone":"655102030","chauffeur":"Mamadou Diallo"},
    {"telephone":"699999999","chauffeur":"mamadou  diallo"},{"telephone":"622222222","chauffeur":"Sans Numero"}])"));
  EXPECT_EQ(s["immatriculations"], Json::parse(R"(["RC 4521 AE","RC 7 BB","RC 9 AA"])"));
  EXPECT_EQ(s["telephoneDe"]["mamadou diallo"], "655102030");
  EXPECT_TRUE(s["parc"].is_null());
}

TEST(SuggestionsDuTransporteur, OwnTransportReadsTheActiveFleetAndItsLookUps) {
  const Json s = suggestionsDuTransporteur(Json{{"id", "propre"}, {"propre", 1}}, CHAUFFEURS, CAMIONS, Json::array());
  EXPECT_EQ(s["chauffeurs"], Json::parse(R"([{"nom":"Ibrahima Sow","telephone":null}])"));
  EXPECT_EQ(s["immatriculations"], Json::parse(R"(["RC 1000 ZZ"])"));
  EXPECT_EQ(s["parc"], Json::parse(R"({"camions":{"RC1000ZZ":"kp"},"chauffeurs":{"ibrahima sow":"p1"}})"));
}

}  // namespace
}  // namespace ambrelune::marketeur
