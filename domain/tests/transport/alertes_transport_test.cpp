/*
 * Feeds hand-built JSON to alertesTransport and checks which alerts come out, in what order and in
 * what French words. The builders donnees, camion and papier supply a quiet company of one truck,
 * and a test overrides just the keys it is about. Alerts come back as typed AlerteTransport
 * values; two tests then turn them into JSON and pass them, with a context of trucks and trips,
 * through alertesDeLaListe, which rewords titles and reorders rows. Due dates are counted from one
 * fixed day, so nothing depends on the clock.
 */
#include "transport/alertes_transport.h"

#include <gtest/gtest.h>

#include "socle/phrases.h"

namespace ambrelune::transport {
namespace {

using socle::texteDe;

// The expected day counts rest on this date: 2026-12-09 is exactly 30 days on, 2026-11-06 is 3
// days back. Moving it means recomputing the dates and wordings of the cases.
const char* const AUJOURDHUI = "2026-11-09";

// Both oil-change fields start as null, so this truck raises no alert by itself and a case sees
// just the alert it sets up. Keys given in plus overwrite the defaults or add new ones, such as
// pneus_prochain_le.
Json camion(const Json& plus = Json::object()) {
  Json c = {{"id", "k1"},
            {"immatriculation", "RC 4521 AE"},
            {"kilometrage", 50000},
            {"derniere_vidange_km", nullptr},
            {"vidange_tous_les_km", nullptr},
            {"actif", 1}};
  for (const auto& [cle, valeur] : plus.items()) c[cle] = valeur;
  return c;
}

Json papier(const char* id, const char* genre, const char* valable, const Json& plus = Json::object()) {
  // The paper is tied to truck k1, the id camion gives by default; a case that changed one id
  // would have to change the other.
  Json p = {{"id", id}, {"camion_id", "k1"}, {"genre", genre}, {"valable_jusquau", valable}};
  for (const auto& [cle, valeur] : plus.items()) p[cle] = valeur;
  return p;
}

Json donnees(const Json& plus) {
  Json d = {{"aujourdhui", AUJOURDHUI},
            {"seuils", {{"alerte_papier_jours", 30}, {"alerte_vidange_km", 1000}}},
            {"camions", Json::array({camion()})},
            {"papiers", Json::array()},
            {"voyages", Json::array()}};
  // A key in plus replaces the whole value under it, with no merging. A test that passes seuils
  // must therefore repeat the thresholds it still wants, and one that passes camions loses the
  // default truck.
  for (const auto& [cle, valeur] : plus.items()) d[cle] = valeur;
  return d;
}

Json enJson(const std::vector<AlerteTransport>& alertes) {
  Json liste = Json::array();
  // The qualified name picks the conversion of a single alert from the enclosing namespace, not
  // this list version.
  for (const AlerteTransport& a : alertes) liste.push_back(transport::enJson(a));
  return liste;
}

std::string texteDuJson(const Json& phrase) { return texteDe(socle::phraseDepuisJson(phrase)); }

TEST(AlertesTransport, PapersExpiredOrWithinTheDelayOfCurrentTrucksOnly) {
  struct Cas {
    const char* nom;
    Json donnees;
    std::vector<std::string> attendu;  // nature, gravite, titre, detail of each alert
  };
  // The edges of the 30-day delay: a paper valid until today is still valid and only warns, one
  // that ended yesterday is a fault, day 30 warns and day 31 is silent. A renewal under way or a
  // truck with actif 0 silences even a paper already expired.
  const Cas cas[] = {
      {"valid until today",
       donnees({{"papiers", {papier("p1", "visite_technique", "2026-11-09")}}}),
       {"papier_bientot", "al", "Visite technique : expire aujourd'hui", "RC 4521 AE, le 09/11/2026."}},
      {"expired yesterday",
       donnees({{"papiers", {papier("p1", "assurance_camion", "2026-11-08")}}}),
       {"papier_expire", "er", "Assurance du RC 4521 AE expirée", "Depuis le 08/11/2026, 1 jour."}},
      {"due in 30 days",
       donnees({{"papiers", {papier("p1", "baremage", "2026-12-09")}}}),
       {"papier_bientot", "al", "Barémage de la citerne : dans 30 jours", "RC 4521 AE, le 09/12/2026."}},
      {"due in 31 days", donnees({{"papiers", {papier("p1", "baremage", "2026-12-10")}}}), {}},
      {"a renewal in progress",
       donnees({{"papiers", {papier("p1", "baremage", "2026-11-01", {{"renouvellement_en_cours_le", "2026-11-02"}})}}}),
       {}},
      {"a deactivated truck",
       donnees({{"papiers", {papier("p1", "baremage", "2026-11-01")}}, {"camions", {camion({{"actif", 0}})}}}),
       {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> vu;
    // Four strings are appended per alert, so the comparison also fails on a surplus alert, and an
    // empty attendu means that no alert may come out.
    for (const AlerteTransport& a : alertesTransport(c.donnees)) {
      vu.insert(vu.end(), {std::string(cleDe(a.nature)), std::string(a.gravite), socle::texteDe(a.titre),
                           socle::texteDe(a.detail)});
    }
    EXPECT_EQ(vu, c.attendu) << c.nom;
  }
}

TEST(AlertesTransport, TheOilChangeDueExactlyIsPassedAndTheListSaysItsTruck) {
  // The last change at 90000 km plus an interval of 10000 puts the next at 100000, exactly the
  // meter reading. Zero kilometres left already counts as passed, hence gravity er with km at 0.
  const Json d =
      donnees({{"camions",
                {camion({{"kilometrage", 100000}, {"derniere_vidange_km", 90000}, {"vidange_tous_les_km", 10000}})}}});
  const auto alertes = alertesTransport(d);
  ASSERT_EQ(alertes.size(), 1u);
  EXPECT_EQ(alertes[0].nature, NatureAlerteTransport::vidange);
  EXPECT_EQ(alertes[0].gravite, "er");
  EXPECT_EQ(alertes[0].km, 0);
  // The alert's own title is a single text piece without truck or distance; alertesDeLaListe
  // builds the fuller one from the trucks in its context.
  EXPECT_EQ(alertes[0].titre, (socle::Phrase{{socle::Morceau::Genre::texte, "Vidange dépassée"}}));
  const Json contexte = {{"camions", d["camions"]}, {"voyages", Json::array()}};
  const Json liste = alertesDeLaListe(enJson(alertes), contexte);
  // The distance stays a separate nombre piece instead of being melted into the text.
  EXPECT_EQ(liste[0]["titre"], Json::parse(R"(["Vidange du RC 4521 AE dépassée de ", {"nombre": "0 km"}])"));
  EXPECT_EQ(liste[0]["cle"], "vidange:k1:0");
  EXPECT_EQ(texteDuJson(liste[0]["detail"]), "Prochaine à 100\u202F000 km ; relevé de 100\u202F000 km.");
}

TEST(AlertesTransport, OfTwoMaintenanceCandidatesTheFirstAtFaultElseTheDatedOne) {
  struct Cas {
    const char* nom;
    Json camion;
    const char* gravite;
    const char* titre;
  };
  // With the meter at 50000, a tyre change due at 50500 is near and one due at 49000 is passed by
  // 1000 km. A candidate at fault beats one that is merely near, whether it comes from the date or
  // the meter; when both are near, the date gives the title.
  const Cas cas[] = {
      {"late by date, near by meter", camion({{"pneus_prochain_le", "2026-11-01"}, {"pneus_prochain_km", 50500}}), "er",
       "Pneus en retard de 8 jours"},
      {"near by date, passed by meter", camion({{"pneus_prochain_le", "2026-11-20"}, {"pneus_prochain_km", 49000}}),
       "er", "Pneus en retard de 1\u202F000 km"},
      {"both near", camion({{"pneus_prochain_le", "2026-11-20"}, {"pneus_prochain_km", 50500}}), "al",
       "Pneus dans 11 jours"},
  };
  for (const Cas& c : cas) {
    const auto alertes = alertesTransport(donnees({{"camions", {c.camion}}}));
    // One alert per truck and part is expected although two due points are set; ASSERT stops here
    // so that alertes[0] is not read from an empty list.
    ASSERT_EQ(alertes.size(), 1u) << c.nom;
    EXPECT_EQ(alertes[0].gravite, c.gravite) << c.nom;
    EXPECT_EQ(socle::texteDe(alertes[0].titre), c.titre) << c.nom;
    EXPECT_EQ(alertes[0].cible, "k1:pneus") << c.nom;
  }
}

TEST(AlertesTransport, FaultsFirstAndTheListPutsExpiredLicencesBeforeReturnSlips) {
  const Json voyage = {{"id", "v1"},
                       {"numero_bon", "KVR/26/036"},
                       {"date_bon", "2026-10-28"},
                       {"charge_litres", 30000},
                       {"charge_le", "2026-10-29"},
                       {"depote_litres", 29900},
                       {"depote_le", "2026-10-30"},
                       {"bon_signe", 1},
                       {"facture", "VQM-4"}};
  Json neufJours = voyage;
  // Unloaded on 2026-10-31, this copy has waited 9 days, one short of the threshold of 10, and
  // must stay silent. The first trip, unloaded on the 30th, has waited exactly 10 and is reported.
  neufJours["id"] = "v2";
  neufJours["depote_le"] = "2026-10-31";
  const Json d =
      donnees({{"seuils", {{"alerte_papier_jours", 30}, {"alerte_vidange_km", 1000}, {"retour_en_retard_jours", 10}}},
               {"papiers", {papier("p1", "acces_port", "2026-11-20")}},
               {"chauffeurs", {{{"id", "c1"}, {"nom", "Mamadou Diallo"}, {"permis_valable_jusquau", "2026-11-06"}}}},
               {"voyages", {voyage, neufJours}}});
  const auto alertes = alertesTransport(d);
  std::vector<std::string> natures;
  for (const AlerteTransport& a : alertes) natures.emplace_back(cleDe(a.nature));
  // The expired licence, a fault, leads; the paper due in 11 days precedes the return slip here.
  EXPECT_EQ(natures, (std::vector<std::string>{"permis", "papier_bientot", "bon_de_retour"}));
  EXPECT_EQ(socle::texteDe(alertes[0].detail), "Depuis le 06/11/2026, 3 jours.");
  EXPECT_EQ(socle::texteDe(alertes[2].titre), "Bon de retour du KVR/26/036 en retard, attendu depuis 10 jours");
  EXPECT_EQ(socle::texteDe(alertes[2].detail), "Livré et signé le 30/10 ; sans lui, la facture VQM-4 reste bloquée.");

  const Json contexte = {{"camions", d["camions"]},
                         {"voyages", {{{"id", "v1"}, {"numero_bon", "KVR/26/036"}, {"marketeur", {{"nom", "Kévé"}}}}}}};
  const Json liste = alertesDeLaListe(enJson(alertes), contexte);
  std::vector<std::string> ordre;
  for (const Json& a : liste) ordre.push_back(a["nature"]);
  // The list swaps the last two: the return slip now comes before the paper that is still valid.
  EXPECT_EQ(ordre, (std::vector<std::string>{"permis", "bon_de_retour", "papier_bientot"}));
  EXPECT_EQ(texteDuJson(liste[1]["titre"]), "Bon de retour du KVR/26/036 pas encore remis à Kévé");
  EXPECT_EQ(texteDuJson(liste[2]["titre"]), "Accès au port du RC 4521 AE : dans 11 jours");
  EXPECT_EQ(texteDuJson(liste[2]["detail"]), "Il expire le 20/11/2026.");
  EXPECT_EQ(papiersARegler(enJson(alertes)).size(), 1u);
}

}  // namespace
}  // namespace ambrelune::transport
