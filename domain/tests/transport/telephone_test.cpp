/*
 * Pins the exact French wording, tones and icons of short sentences and rows about trips, notes,
 * invoices and a truck's papers. Tables of cases feed one function at a time and compare whole
 * strings, so a changed space or plural fails. The truck tests build followed papers with suivi
 * and valables, pass them with an oil change or alerts, and read back the rows, the number of
 * things to settle and the number of valid papers that have no row. States and days left arrive
 * already computed in that input.
 */
#include "transport/telephone.h"

#include <gtest/gtest.h>

namespace ambrelune::transport {
namespace {
// Apart from the other tests of the folder, built with them in one unit.
namespace essai_du_telephone {

// The reference day is passed in rather than read from the clock, so the day counts below stay
// fixed: from 2026-10-30 to this day is 10 days.
constexpr std::string_view AUJOURDHUI = "2026-11-09";
// Narrow no-break space, the thousands separator expected inside distances; an ordinary space in
// an expected string would not match.
const std::string nb = "\u202F";

TEST(LieuDuVoyageEnListe, NamesTheShortNameTheLocalityOrBoth) {
  struct Cas {
    Json station;
    const char* lieu;
  };
  // The short name drops "Station de" first. If it then begins with the locality, whatever the
  // case, the locality alone is shown: "Coyah Carrefour" in Coyah gives "Coyah". Otherwise both
  // appear, as in "Minière, Conakry". A locality that is null or only spaces counts as none, and a
  // null station gives an empty string.
  for (const Cas& c : {
           Cas{nullptr, ""},
           Cas{{{"nom", "Station de Kipé"}, {"localite", nullptr}}, "Kipé"},
           Cas{{{"nom", "Station de Coyah"}, {"localite", "Coyah"}}, "Coyah"},
           Cas{{{"nom", "Station de Coyah Carrefour"}, {"localite", "Coyah"}}, "Coyah"},
           Cas{{{"nom", "Station de coyah carrefour"}, {"localite", "Coyah"}}, "Coyah"},
           Cas{{{"nom", "Station de la Minière"}, {"localite", "Conakry"}}, "Minière, Conakry"},
           Cas{{{"nom", "Total Kaloum"}, {"localite", " "}}, "Total Kaloum"},
       }) {
    EXPECT_EQ(lieuDuVoyageEnListe(c.station), c.lieu) << c.station.dump();
  }
}

TEST(PhraseDesBonsARetourner, OneNoteSaysItsDaysSeveralSayTheOldestDay) {
  struct Cas {
    std::vector<BonARetourner> bons;
    std::optional<std::string> phrase;
  };
  // No note gives no phrase at all, not an empty one. A single note shows its age, with "jour" in
  // the singular for 0 as well as 1. From two notes on, the list is put in ascending order and
  // only the oldest delivery day is said, so 038 given before 036 reads "036 et 038".
  for (const Cas& c : {
           Cas{{}, std::nullopt},
           Cas{{{"036", "2026-10-30"}}, "036, livré le 30/10, 10 jours"},
           Cas{{{"036", "2026-11-08"}}, "036, livré le 08/11, 1 jour"},
           Cas{{{"036", "2026-11-09"}}, "036, livré le 09/11, 0 jour"},
           Cas{{{"038", "2026-11-02"}, {"036", "2026-10-28"}}, "036 et 038, le plus ancien livré le 28/10"},
           Cas{{{"KVR/26/040", "2026-11-05"}, {"KVR/26/036", "2026-11-01"}, {"KVR/26/038", "2026-11-03"}},
               "KVR/26/036, KVR/26/038 et KVR/26/040, le plus ancien livré le 01/11"},
       }) {
    EXPECT_EQ(phraseDesBonsARetourner(c.bons, AUJOURDHUI), c.phrase) << c.phrase.value_or("null");
  }
}

TEST(PhraseDesVoyagesEnCours, SaysTheNotesOnTheRoadThenThoseNotLoaded) {
  struct Cas {
    std::vector<VoyageEnCours> voyages;
    const char* phrase;
  };
  // The flag tells whether the trip is loaded. Trips are split by it, so 040 between 036 and 038
  // does not break up the loaded pair, and a part with no trip leaves out its separator too.
  // "chargé" stays singular even for two notes.
  for (const Cas& c : {
           Cas{{}, "Aucun voyage en cours"},
           Cas{{{"036", true}, {"040", false}, {"038", true}}, "036 et 038 en route · 040 pas encore chargé"},
           Cas{{{"036", true}}, "036 en route"},
           Cas{{{"040", false}, {"041", false}}, "040 et 041 pas encore chargé"},
       }) {
    EXPECT_EQ(phraseDesVoyagesEnCours(c.voyages), c.phrase);
  }
}

TEST(PhraseDesPapiersAReglerAuTelephone, NamesTheOneTruckOrCountsTheTrucks) {
  struct Cas {
    std::vector<PapiersDuCamion> camions;
    std::optional<std::string> phrase;
  };
  // Trucks with 0 papers are ignored before choosing the wording: counts of 0 and 2 still name the
  // one truck concerned, while 1 and 2 are added up as 3 papers on 2 trucks.
  for (const Cas& c : {
           Cas{{}, std::nullopt},
           Cas{{{"RC 4521 AE", 0}}, std::nullopt},
           Cas{{{"RC 4521 AE", 0}, {"RC 1180 AB", 2}}, "2 papiers à régler sur le RC 1180 AB"},
           Cas{{{"RC 4521 AE", 1}}, "1 papier à régler sur le RC 4521 AE"},
           Cas{{{"RC 4521 AE", 1}, {"RC 1180 AB", 2}}, "3 papiers à régler sur 2 camions"},
       }) {
    EXPECT_EQ(phraseDesPapiersAReglerAuTelephone(c.camions), c.phrase) << c.phrase.value_or("null");
  }
}

TEST(PhraseDesBonsAFacturerAuTelephone, ReadyNotesFirstThenThoseOnTheRoad) {
  struct Cas {
    std::vector<std::string> prets, enRoute;
    const char* phrase;
  };
  // Notes on the road are mentioned only when none is ready, which is why 040 disappears from the
  // first case. Article, participle and possessive all follow the number of notes.
  for (const Cas& c : {
           Cas{{"036"}, {"040"}, "036, livré et signé"},
           Cas{{"036", "038"}, {}, "036 et 038, livrés et signés"},
           Cas{{}, {"040"}, "le 040 dès son dépotage"},
           Cas{{}, {"040", "041"}, "les 040 et 041 dès leur dépotage"},
           Cas{{}, {}, "Aucun bon de livraison livré et signé à facturer"},
       }) {
    EXPECT_EQ(phraseDesBonsAFacturerAuTelephone(c.prets, c.enRoute), c.phrase);
  }
}

TEST(TonDuGroupeDeFactures, BlockedWinsAllPaidIsGreenOtherwisePending) {
  struct Cas {
    std::vector<std::string> etats;
    std::string_view ton;
  };
  // One blocked invoice decides the tone even beside a paid one. Green needs at least one invoice
  // and all of them paid: the empty group stays pending, although "all paid" would hold trivially
  // for it.
  for (const Cas& c : {
           Cas{{"payee", "bloquee"}, "al"},
           Cas{{"payee", "payee"}, "ok"},
           Cas{{"payee", "a_recevoir"}, "pe"},
           Cas{{"annulee"}, "pe"},
           Cas{{}, "pe"},
       }) {
    EXPECT_EQ(tonDuGroupeDeFactures(c.etats), c.ton);
  }
}

// The state and the days are given by hand next to the end date, so they must be kept consistent
// with it: 2026-10-12 is 28 days before 2026-11-09, hence -28.
Json suivi(const char* genre, const char* fin, const char* etat, std::int64_t jours) {
  return {{"papier", {{"genre", genre}, {"valable_jusquau", fin}}}, {"echeance", {{"etat", etat}, {"jours", jours}}}};
}

Json valables(int n) {
  Json suivis = Json::array();
  for (int i = 0; i < n; ++i) suivis.push_back(suivi("assurance_camion", "2027-06-30", "valable", 233));
  return suivis;
}

TEST(LignesDuCamionAuTelephone, ValidPapersMakeOneRowAndNothingToSettle) {
  // When no paper needs settling, the valid ones are summed up in a single row, and autresValables
  // stays 0 because that row already counts them. A null oil change adds nothing, and a truck
  // without papers gets no row rather than a row saying 0.
  const LignesDuCamion l = lignesDuCamionAuTelephone({{"suivis", valables(4)}, {"vidange", nullptr}, {"kilometrage", 125000}},
                                                     Json::array());
  EXPECT_EQ(l.lignes, Json::parse(R"([{"cle": "papiers", "titre": "Papiers", "sous": "4 papiers valables",
      "pastille": {"ton": "ok", "icone": "coche", "libelle": "À jour"}}])"));
  EXPECT_EQ(l.aRegler, 0);
  EXPECT_EQ(l.autresValables, 0);
  EXPECT_EQ(lignesDuCamionAuTelephone({{"suivis", valables(1)}}, Json::array()).lignes[0]["sous"], "1 papier valable");
  EXPECT_EQ(lignesDuCamionAuTelephone({{"suivis", Json::array()}}, Json::array()).lignes, Json::array());
}

TEST(LignesDuCamionAuTelephone, EachPaperToSettleIsARowAndTheValidOnesAreCountedApart) {
  Json suivis = valables(2);
  // The papers to settle go in front of the two valid ones. Their key joins kind and end date,
  // which keeps apart two papers of one kind with different dates. At 0 days the label reads
  // "Aujourd'hui" instead of a count.
  suivis.insert(suivis.begin(), {suivi("visite_technique", "2026-10-12", "expire", -28),
                                 suivi("baremage", "2026-11-09", "bientot", 0), suivi("acces_port", "2026-11-21", "bientot", 12)});
  const LignesDuCamion l = lignesDuCamionAuTelephone({{"suivis", suivis}, {"vidange", nullptr}}, Json::array());
  EXPECT_EQ(l.lignes, Json::parse(R"([
      {"cle": "visite_technique:2026-10-12", "titre": "Visite technique", "sous": "expiré le 12/10",
       "pastille": {"ton": "er", "icone": "attention", "libelle": "Expiré"}},
      {"cle": "baremage:2026-11-09", "titre": "Barémage de la citerne", "sous": "le 09/11",
       "pastille": {"ton": "al", "icone": "horloge", "libelle": "Aujourd'hui"}},
      {"cle": "acces_port:2026-11-21", "titre": "Accès au port", "sous": "le 21/11",
       "pastille": {"ton": "al", "icone": "horloge", "libelle": "12 jours"}}])"));
  EXPECT_EQ(l.aRegler, 3);
  // With papers to settle there is no summary row, so the two valid ones are reported here
  // instead.
  EXPECT_EQ(l.autresValables, 2);
}

TEST(LignesDuCamionAuTelephone, TheOilChangeIsUpToDateDueOrPassed) {
  struct Cas {
    Json vidange;
    Json ligne;
    std::int64_t aRegler;
  };
  // An oil change that is up to date shows the distance left ("dans 5 000 km") and is not counted
  // as something to settle. Once due or passed, the row shows the mileage at which it falls ("à
  // 126 200 km"), and only the due case carries the distance left in its label, marked with the km
  // flag.
  for (const Cas& c : {
           Cas{{{"prochaineKm", 130000}, {"resteKm", 5000}, {"etat", "ok"}},
               {{"cle", "vidange"}, {"titre", "Vidange"}, {"sous", "dans"}, {"km", "5" + nb + "000 km"},
                {"pastille", {{"ton", "ok"}, {"icone", "coche"}, {"libelle", "À jour"}}}},
               0},
           Cas{{{"prochaineKm", 126200}, {"resteKm", 1200}, {"etat", "al"}},
               {{"cle", "vidange"}, {"titre", "Vidange"}, {"sous", "à"}, {"km", "126" + nb + "200 km"},
                {"pastille", {{"ton", "al"}, {"icone", "horloge"}, {"libelle", "1" + nb + "200 km"}, {"km", true}}}},
               1},
           Cas{{{"prochaineKm", 124000}, {"resteKm", -1000}, {"etat", "er"}},
               {{"cle", "vidange"}, {"titre", "Vidange"}, {"sous", "à"}, {"km", "124" + nb + "000 km"},
                {"pastille", {{"ton", "er"}, {"icone", "attention"}, {"libelle", "Dépassée"}}}},
               1},
       }) {
    const LignesDuCamion l = lignesDuCamionAuTelephone({{"suivis", valables(3)}, {"vidange", c.vidange}}, Json::array());
    ASSERT_EQ(l.lignes.size(), 2U);
    EXPECT_EQ(l.lignes[1], c.ligne);
    EXPECT_EQ(l.aRegler, c.aRegler);
    EXPECT_EQ(l.autresValables, 0) << "the valid papers have their row";
  }
}

TEST(LignesDuCamionAuTelephone, TyresAndMaintenanceAreDueByMileageOrByDate) {
  // Seven alerts give five rows: the oil change and expired paper alerts make none here. A mileage
  // alert is placed on the meter, 125 000 + 800 = 125 800 km, or 125 000 - 300 = 124 700 km when
  // overdue.
  const Json alertes = Json::parse(R"([
      {"nature": "pneus", "gravite": "al", "km": 800},
      {"nature": "entretien", "gravite": "er", "km": -300},
      {"nature": "pneus", "gravite": "al", "jours": 3, "le": "2026-11-12"},
      {"nature": "entretien", "gravite": "al", "jours": 0, "le": "2026-11-09"},
      {"nature": "entretien", "gravite": "er", "jours": -2, "le": "2026-11-07"},
      {"nature": "vidange", "gravite": "al", "km": 900},
      {"nature": "papier_expire", "gravite": "er"}])");
  const LignesDuCamion l = lignesDuCamionAuTelephone({{"suivis", Json::array()}, {"kilometrage", 125000}}, alertes);
  ASSERT_EQ(l.lignes.size(), 5U);
  EXPECT_EQ(l.aRegler, 5);
  // Flattens a row to one string. Rows due by date have no km member, so an empty text takes its
  // place and leaves the double space seen in the expected strings.
  const auto vu = [&](std::size_t i) {
    const Json& r = l.lignes[i];
    return r["titre"].get<std::string>() + " | " + r["sous"].get<std::string>() + " " + r.value("km", "") + " | " +
           r["pastille"]["libelle"].get<std::string>() + " " + r["pastille"]["ton"].get<std::string>();
  };
  EXPECT_EQ(vu(0), "Pneus | à 125" + nb + "800 km | 800 km al");
  EXPECT_EQ(vu(1), "Entretien général | à 124" + nb + "700 km | En retard er");
  EXPECT_EQ(vu(2), "Pneus | le 12/11  | 3 jours al");
  EXPECT_EQ(vu(3), "Entretien général | le 09/11  | Aujourd'hui al");
  EXPECT_EQ(vu(4), "Entretien général | le 07/11  | En retard er");
  // Without a meter, an alert by mileage says its date instead.
  const Json parKm = Json::parse(R"([{"nature": "pneus", "gravite": "al", "km": 800, "jours": 4, "le": "2026-11-13"}])");
  EXPECT_EQ(lignesDuCamionAuTelephone({{"suivis", Json::array()}}, parKm).lignes[0]["sous"], "le 13/11");
}

TEST(PhraseDesAutresPapiers, IsKeptAsWrittenForOne) {
  // The possessive stays "Ses" even for one paper; only the noun, the adjective and the verb
  // follow the count.
  EXPECT_EQ(phraseDesAutresPapiers(1), "Ses 1 autre papier est valable.");
  EXPECT_EQ(phraseDesAutresPapiers(3), "Ses 3 autres papiers sont valables.");
}

}  // namespace essai_du_telephone
}  // namespace
}  // namespace ambrelune::transport
