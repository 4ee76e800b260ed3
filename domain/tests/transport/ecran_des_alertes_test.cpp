/*
 * Checks how the day's transport alerts reach the alerts screen and the home card. alertesDuJour()
 * builds one fixed set of alerts from settings, trucks, papers, drivers and trips; the tests then
 * hand it to ecranDesAlertes and papiersEtEntretiens with different lists of reminders. A reminder
 * hides an alert by its signature until a given day. Dates are compared with the fixed AUJOURDHUI,
 * so results do not depend on the clock.
 */
#include "transport/ecran_des_alertes.h"
#include "transport/menu_transport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "socle/formats.h"
#include "socle/phrases.h"

namespace ambrelune::transport {
namespace {

const char* const AUJOURDHUI = "2026-11-09";

// The settings come as a list of rows, and an empty list means they have not been read yet. The
// null delay for return slips stands for the default of 7 days, as the thresholds sentence shows.
const Json REGLAGES = Json::parse(R"([{"alerte_papier_jours":30,"alerte_vidange_km":1500,"retour_en_retard_jours":null}])");

// A truck with an expired insurance and a technical visit near (its renewed one left aside), a driver whose
// licence ends in ten days, and a trip whose return slip is late.
Json alertesDuJour(const Json& reglages = REGLAGES) {
  // Without a last oil change or an interval, this truck raises no oil change alert, hence four
  // alerts in all and not five.
  const Json camions = Json::parse(R"([{"id":"k1","immatriculation":"RC 4521 AE","kilometrage":50000,
    "derniere_vidange_km":null,"vidange_tous_les_km":null,"actif":1}])");
  // p2 names p0 in remplace_id, so p0 raises nothing although it expired in June. p1 is 8 days
  // past its end, and p2 has 11 days left, within the 30 of the settings.
  const Json papiers = Json::parse(R"([
    {"id":"p1","camion_id":"k1","genre":"assurance_camion","valable_jusquau":"2026-11-01","remplace_id":null},
    {"id":"p0","camion_id":"k1","genre":"visite_technique","valable_jusquau":"2026-06-01","remplace_id":null},
    {"id":"p2","camion_id":"k1","genre":"visite_technique","valable_jusquau":"2026-11-20","remplace_id":"p0"}])");
  const Json chauffeurs = Json::parse(R"([{"id":"ch1","nom":"Mamadou Bah","permis_valable_jusquau":"2026-11-19","actif":1}])");
  // Unloaded on 25 October with a signed slip not yet handed over: 15 days by 9 November, beyond
  // the 7 allowed.
  const Json voyages = Json::parse(R"([{"id":"v3","numero_bon":"0430","date_bon":"2026-10-20","charge_litres":30000,
    "charge_le":"2026-10-21","depote_litres":29700,"depote_le":"2026-10-25","bon_signe":1,"retour_remis_le":null,
    "annule_le":null,"facture":null,"marketeur":{"nom":"Kaloum Pétrole"}}])");
  return alertesTransportDuJour(reglages, camions, papiers, chauffeurs, voyages, AUJOURDHUI);
}

// The signature is the alert's nature and the id of its subject joined by a colon, as in
// "papier_expire:p1"; jusquau is the day the alert comes back.
Json rappel(const std::string& signature, const char* jusquau) { return {{"signature", signature}, {"jusquau", jusquau}}; }
// Titles travel as structured phrases in JSON, so they are rebuilt and flattened before being
// compared with plain text.
std::string texte(const Json& phrase) { return socle::texteDe(socle::phraseDepuisJson(phrase)); }

// Null alerts mean "not known yet" and pass through both views as null, which keeps them distinct
// from an empty list, shown as "nothing to deal with".
TEST(EcranDesAlertes, NothingUntilTheSettingsRowIsRead) {
  EXPECT_TRUE(alertesDuJour(Json::array()).is_null());
  EXPECT_TRUE(ecranDesAlertes(nullptr, Json::array(), Json::array(), AUJOURDHUI).is_null());
  EXPECT_TRUE(papiersEtEntretiens(nullptr, Json::array(), AUJOURDHUI).is_null());
}

TEST(EcranDesAlertes, EachAlertWithItsToneIconWordAndWhatItOpens) {
  const Json ecran = ecranDesAlertes(alertesDuJour(), Json::array(), REGLAGES, AUJOURDHUI);
  struct Attendu {
    const char *nature, *ton, *icone, *mot;
    bool papier;
    const char *ouvrir, *id;
  };
  // Expired papers first, then the return slips, then the rest.
  const std::vector<Attendu> attendus = {
      {"papier_expire", "er", "attention", "En retard", true, "camion", "k1"},
      {"bon_de_retour", "al", "cloche", "En retard", false, "voyage", "v3"},
      {"papier_bientot", "al", "horloge", "Bientôt", true, "camion", "k1"},
      {"permis", "al", "personne", "Bientôt", false, "chauffeur", "ch1"},
  };
  const Json& lignes = ecran.at("aTraiter");
  // Stops the test on a wrong count, since the loop below indexes lignes by the expected rows.
  ASSERT_EQ(lignes.size(), attendus.size());
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    const Attendu& a = attendus[i];
    SCOPED_TRACE(a.nature);
    EXPECT_EQ(lignes[i].at("nature"), a.nature);
    EXPECT_EQ(lignes[i].at("ton"), a.ton);
    EXPECT_EQ(lignes[i].at("icone"), a.icone);
    EXPECT_EQ(lignes[i].at("mot"), a.mot);
    // Only truck papers carry this flag; a driver's licence does not, although it expires too.
    EXPECT_EQ(lignes[i].at("papier"), a.papier);
    EXPECT_EQ(lignes[i].at("ouvrir").at("ecran"), a.ouvrir);
    EXPECT_EQ(lignes[i].at("ouvrir").at("id"), a.id);
  }
  EXPECT_EQ(texte(lignes[1].at("titre")), "Bon de retour du 0430 pas encore remis à Kaloum Pétrole");
  EXPECT_EQ(lignes[1].at("ouvrir").at("libelle"), "Ouvrir le voyage");
  EXPECT_EQ(ecran.at("seuils"), "Seuils : 30 jours avant l'expiration d'un papier, vidange à moins de " +
                                    socle::formaterEntier(1500) + " km, bon de retour en retard après 7 jours");
  EXPECT_TRUE(ecran.at("vide").is_null());
}

TEST(EcranDesAlertes, AlertsSetAsideLeaveTheListAndTheHomeCardUntilTheirDay) {
  const Json alertes = alertesDuJour();
  // The day itself is not hidden: a reminder until 9 November is over on 9 November, so the
  // licence is listed and not counted among those set aside.
  const Json rappels = Json::array({rappel("papier_expire:p1", "2026-11-16"), rappel("papier_bientot:p2", "2026-11-12"),
                                    rappel("permis:ch1", "2026-11-09")});  // that one is back today
  const Json ecran = ecranDesAlertes(alertes, rappels, REGLAGES, AUJOURDHUI);
  std::vector<std::string> natures;
  for (const Json& l : ecran.at("aTraiter")) natures.push_back(l.at("nature"));
  EXPECT_EQ(natures, (std::vector<std::string>{"bon_de_retour", "permis"}));
  // The sentence quotes the earliest return, 12/11, although the reminder for 16/11 comes first in
  // the list.
  EXPECT_EQ(ecran.at("avis"),
            "« Rappeler dans 7 jours » retire une alerte de votre liste pour une semaine, sur tous vos appareils ; les "
            "autres personnes la voient toujours. 2 alertes rappelées : la première revient le 12/11.");

  const Json carte = papiersEtEntretiens(alertes, rappels, AUJOURDHUI);
  ASSERT_EQ(carte.at("lignes").size(), 1u);  // the trip's alert concerns no truck nor driver
  EXPECT_EQ(carte.at("lignes")[0].at("icone"), "personne");
  EXPECT_EQ(carte.at("lignes")[0].at("voir"), Json({{"ecran", "chauffeur"}, {"id", "ch1"}}));

  const Json un = ecranDesAlertes(alertes, Json::array({rappel("papier_expire:p1", "2026-11-16")}), REGLAGES, AUJOURDHUI);
  EXPECT_TRUE(un.at("avis").get<std::string>().ends_with(" 1 alerte rappelée : la première revient le 16/11."));
  // Without reminders the card shows both papers and the licence: three of the four alerts, the
  // trip's being left out.
  const Json deux = papiersEtEntretiens(alertes, Json::array(), AUJOURDHUI);
  EXPECT_EQ(deux.at("lignes").size(), 3u);
  EXPECT_EQ(deux.at("lignes")[0].at("voir"), Json({{"ecran", "camion"}, {"id", "k1"}}));
}

TEST(EcranDesAlertes, NothingToDealWithSaysWhy) {
  const Json alertes = alertesDuJour();
  Json tout = Json::array();
  // All four signatures must be here; leaving one out would put its alert back on the screen.
  for (const char* s : {"papier_expire:p1", "papier_bientot:p2", "permis:ch1", "bon_de_retour:v3"})
    tout.push_back(rappel(s, "2026-11-16"));
  EXPECT_EQ(ecranDesAlertes(alertes, tout, REGLAGES, AUJOURDHUI).at("vide"),
            Json({{"titre", "Rien à traiter aujourd'hui"}, {"phrase", "Les alertes rappelées reviennent à leur jour."}}));
  // The card uses one sentence whether alerts are set aside or absent, whereas the screen tells
  // the two cases apart.
  EXPECT_EQ(papiersEtEntretiens(alertes, tout, AUJOURDHUI).at("vide"), "Papiers et entretiens à jour.");
  // Written by hand in the shape of computed alerts: both keys present and empty, unlike the null
  // that means the settings are unread.
  const Json aucune = {{"alertes", Json::array()}, {"liste", Json::array()}};
  EXPECT_EQ(ecranDesAlertes(aucune, Json::array(), REGLAGES, AUJOURDHUI).at("vide").at("phrase"),
            "Les papiers, les vidanges et les bons de retour sont à jour.");
}

}  // namespace
}  // namespace ambrelune::transport
