/*
 * Tests the two halves of setting our balances against those typed from the SGP. sommiersALaDate
 * rebuilds each sommier's balance as it stood on a chosen day, from loadings, cancellations and
 * corrections. comparaisonSgp takes a form of listed and added lines and returns the wording of
 * each gap, with a verdict holding either a refusal or the question, the confirmation and the rows
 * to record. saisie builds that form by hand, so nothing here checks that the output of the first
 * call fits the second.
 */
#include "marketeur/receptions/comparaison_sgp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::marketeur {
namespace {

const std::string L = "\u00a0L";

// Each row carries solde 0 while the tests expect other balances, so the balance of a day has to
// come from quantite_litres and the movements, not from this field.
Json sommier(const char* id, const char* code, const char* reception, const char* arrivee, std::int64_t quantite,
             const Json& fermeLe = nullptr) {
  return {{"id", id},          {"code", code},       {"reception_id", reception}, {"produit_id", "essence"},
          {"reference_sgp", nullptr}, {"ouvert_le", arrivee}, {"quantite_litres", quantite}, {"ferme_le", fermeLe},
          {"bateau", std::string("Bateau ") + reception}, {"arrivee_le", arrivee}, {"solde", 0}};
}

// date_bon is the same for each note; only charge_le and annule_le vary. The 7 000 L note is dated
// 03/11 but loaded on 06/11 and is left out on 05/11, so the loading decides and not the date of
// the note.
Json bon(const char* sommier, std::int64_t litres, const Json& chargeLe, const Json& annuleLe = nullptr) {
  return {{"sommier_id", sommier}, {"quantite_litres", litres}, {"date_bon", "2026-11-03"},
          {"charge_le", chargeLe}, {"annule_le", annuleLe}};
}

const Json PRODUITS = Json::array({{{"id", "essence"}, {"nom", "Essence"}}});

// Keeps the order of the list, so the expectations check the sorting as well as the choice. at()
// throws on a row without code.
std::vector<std::string> codes(const Json& liste) {
  std::vector<std::string> c;
  for (const Json& s : liste) c.push_back(s.at("code").get<std::string>());
  return c;
}

TEST(SommiersALaDate, ThePastDayCountsOnlyTheNotesLoadedAndNotCancelledByThen) {
  const Json sommiers = Json::array({sommier("s1", "4101", "r1", "2026-11-02", 40000),
                                     sommier("s2", "4102", "r2", "2026-11-06", 30000),
                                     sommier("s3", "4103", "r1", "2026-11-02", 9000, "2026-11-04")});
  // On 05/11 the 5 000 L count, the 7 000 are loaded later, the 2 000 were never loaded and the 1
  // 000 were cancelled the day before. The 600 still count, as their cancellation only comes on
  // 07/11. With the correction of -100 that leaves 34 300 L.
  const Json bons = Json::array({bon("s1", 5000, "2026-11-03T09:00:00Z"),
                                 bon("s1", 7000, "2026-11-06T09:00:00Z"),
                                 bon("s1", 2000, nullptr),
                                 bon("s1", 1000, "2026-11-03T09:00:00Z", "2026-11-04T10:00:00Z"),
                                 bon("s1", 600, "2026-11-03T09:00:00Z", "2026-11-07T10:00:00Z")});
  // The +900 is dated 08/11 at 08:00 and is in the balance of 08/11: the day asked for is
  // included.
  const Json corrections = Json::array({{{"sommier_id", "s1"}, {"litres", -100}, {"corrige_le", "2026-11-04T08:00:00Z"}},
                                        {{"sommier_id", "s1"}, {"litres", 900}, {"corrige_le", "2026-11-08T08:00:00Z"}}});
  const Json le5 = sommiersALaDate(sommiers, bons, corrections, PRODUITS, Json::array(), "2026-11-05");
  // s2 arrived after the day, s3 was closed before it.
  EXPECT_EQ(codes(le5["ouverts"]), std::vector<std::string>{"4101"});
  EXPECT_EQ(codes(le5["autres"]), (std::vector<std::string>{"4102", "4103"}));
  EXPECT_EQ(le5["ouverts"][0]["solde"], 40000 - 5000 - 600 - 100);
  EXPECT_EQ(le5["ouverts"][0]["produit"], "Essence");
  EXPECT_EQ(le5["ouverts"][0]["arrivee"], "02/11/2026");
  // The threshold is 50 L although the fifth argument is an empty array.
  EXPECT_EQ(le5["seuil"], 50);
  EXPECT_EQ(le5["seuilTexte"], "50" + L);
  // Three days later the 600 L note is cancelled and drops out, the 7 000 L are loaded and the
  // second correction is in: 28 800 L. 4102 has arrived by now and comes before 4101, whose
  // arrival is older.
  const Json le8 = sommiersALaDate(sommiers, bons, corrections, PRODUITS, Json::array(), "2026-11-08");
  EXPECT_EQ(codes(le8["ouverts"]), (std::vector<std::string>{"4102", "4101"}));
  EXPECT_EQ(le8["ouverts"][1]["solde"], 40000 - 5000 - 7000 - 100 + 900);
}

// Two open sommiers (4101: 40 000 L here, 4102: 30 000 L) and one stored elsewhere (3990: 1 200 L that day).
Json saisie(const char* premier, const char* second, const Json& ajoutees = Json::array(), const Json& jour = "2026-11-06") {
  // lignes are the lines offered for typing, sommiers the ones an added code is looked up in. They
  // differ: 4102 is only in lignes and 3990 only in sommiers, so a repeated 4102 can be caught
  // only through lignes.
  return {{"jour", jour},
          {"seuil", 50},
          {"lignes", Json::array({{{"id", "s1"}, {"code", "4101"}, {"solde", 40000}, {"saisi", premier}},
                                  {{"id", "s2"}, {"code", "4102"}, {"solde", 30000}, {"saisi", second}}})},
          {"ajoutees", ajoutees},
          {"sommiers", Json::array({{{"id", "s1"}, {"code", "4101"}, {"bateau", "Sea Star"}, {"produit", "Essence"}, {"solde", 40000}},
                                    {{"id", "s9"}, {"code", "3990"}, {"bateau", "Kaloum"}, {"produit", "Gasoil"}, {"solde", 1200}}})}};
}

Json ajoutee(const char* code, const char* saisi) { return {{"code", code}, {"saisi", saisi}}; }

// The first row has two faults, a missing day and a decimal comma, and the day is the one
// reported. A blank listed line is just not copied, while an added line without a balance is
// refused.
TEST(ComparaisonSgp, StopsAtTheFirstFault) {
  struct Cas {
    const char* nom;
    Json saisie;
    const char* message;
    bool surLaDate;
  };
  const Cas cas[] = {
      {"an unreadable day first", saisie("12,5", "", Json::array(), nullptr), "Écrivez la date comme 06/11/2026.", true},
      {"a decimal comma", saisie("12,5", ""), "Le solde du sommier 4101 s'écrit en chiffres, sans virgule.", false},
      {"nothing typed", saisie(" ", ""), "Recopiez au moins un solde de la SGP.", false},
      {"an added code of three digits", saisie("", "", Json::array({ajoutee("399", "10")})), "Le numéro SGP a quatre chiffres.", false},
      {"an added line without balance", saisie("", "", Json::array({ajoutee("9999", "")})),
       "Le solde du sommier 9999 s'écrit en chiffres, sans virgule.", false},
      {"an added line repeating a listed code", saisie("", "", Json::array({ajoutee("4102", "100")})),
       "Ce sommier a déjà son solde dans cette situation.", false},
      {"two added lines of one code", saisie("", "", Json::array({ajoutee("9999", "100"), ajoutee("9999", "200")})),
       "Ce sommier a déjà son solde dans cette situation.", false},
  };
  for (const Cas& c : cas) {
    const Json verdict = comparaisonSgp(c.saisie)["verdict"];
    EXPECT_EQ(verdict["refus"]["message"], c.message) << c.nom;
    // surLaDate tells a fault of the day from a fault of the lines, so it is true in the first row
    // only.
    EXPECT_EQ(verdict["refus"]["surLaDate"], c.surLaDate) << c.nom;
  }
}

// A gap is our balance minus the typed one: 40 000 - 39 880 = +120 is over the 50 L threshold, 30
// 000 - 30 000 agrees, the unknown 9999 gives 0 - 500, and 3990 gives 1 200 - 1 200. That makes
// two agreed and two gaps. Plain and no-break spaces are both accepted inside a number.
TEST(ComparaisonSgp, ReadsThousandsSpacesAndRecordsAnUnknownCodeWithNothingHere) {
  const Json c = comparaisonSgp(saisie("39 880", "30\u00a0000", Json::array({ajoutee("9999", "500"), ajoutee("3990", "1 200")})));
  EXPECT_EQ(c["lignes"][0]["ecart"], "+120" + L);
  EXPECT_EQ(c["lignes"][0]["etat"]["libelle"], "Écart à contrôler");
  EXPECT_EQ(c["lignes"][1]["etat"]["libelle"], "D'accord");
  EXPECT_EQ(c["ajoutees"][0]["bateau"], "Inconnu d'Ambrelune");
  EXPECT_EQ(c["ajoutees"][0]["soldeTexte"], "0" + L);
  // The sign is the typographic minus, not the ASCII hyphen.
  EXPECT_EQ(c["ajoutees"][0]["ecart"], "−500" + L);
  EXPECT_EQ(c["ajoutees"][1]["bateau"], "Kaloum");
  EXPECT_EQ(c["d_accord"], "2 sommiers d'accord");
  EXPECT_EQ(c["en_ecart"], "2 écarts au-delà du seuil");
  EXPECT_EQ(c["recopies"], "4 soldes recopiés sur 4");
  EXPECT_EQ(c["notes"][0]["gras"], "Sommier 4101 : vous comptez 120" + L + " de plus que la SGP.");
  EXPECT_EQ(c["notes"][1]["suite"],
            "Une sortie est peut-être notée chez vous et pas chez elle. L'écart devient une alerte à l'accueil jusqu'à ce "
            "qu'il soit expliqué.");
  const Json& verdict = c["verdict"];
  EXPECT_EQ(verdict["question"]["titre"], "Enregistrer la situation du 06/11/2026 ?");
  // 39 880 + 30 000 + 500 + 1 200 = 71 580 L: the typed balances are summed, not ours.
  EXPECT_EQ(verdict["question"]["explication"],
            "4 soldes de sommier, 71\u202f580" + L + " chez la SGP. Une situation enregistrée ne se modifie plus.");
  EXPECT_EQ(verdict["confirmation"], "Situation de la SGP du 06/11/2026 enregistrée : 4 soldes de sommier, 71\u202f580" + L + ".");
  // A row names its sommier by id or by code, the other being null. The code stays only where no
  // sommier is known, as for 9999; 3990 was typed as a code too but is recorded under its id, s9.
  EXPECT_EQ(verdict["lignes"][0], (Json{{"sommierId", "s1"}, {"codeSommier", nullptr}, {"soldeLocal", 40000}, {"soldeSgp", 39880}}));
  EXPECT_EQ(verdict["lignes"][2], (Json{{"sommierId", nullptr}, {"codeSommier", "9999"}, {"soldeLocal", 0}, {"soldeSgp", 500}}));
  EXPECT_EQ(verdict["lignes"][3]["sommierId"], "s9");
}

// An empty line is a missing balance, not a zero: read as 0, it would make a gap of 40 000 L on
// 4101. Its ecart is null, and en_ecart is null too rather than a text about zero gaps.
TEST(ComparaisonSgp, OneBalanceLeavesTheEmptyLinesOutAndSaysSo) {
  const Json c = comparaisonSgp(saisie("", "30000"));
  EXPECT_EQ(c["recopies"], "1 solde recopié sur 2");
  EXPECT_TRUE(c["lignes"][0]["ecart"].is_null());
  EXPECT_TRUE(c["en_ecart"].is_null());
  EXPECT_EQ(c["d_accord"], "1 sommier d'accord");
  EXPECT_EQ(c["verdict"]["lignes"].size(), 1u);
  // A single balance is written as a word, with a capital at the start of the question and without
  // one after the colon of the confirmation.
  EXPECT_EQ(c["verdict"]["question"]["explication"],
            "Un solde de sommier, 30\u202f000" + L + " chez la SGP. Une situation enregistrée ne se modifie plus.");
  EXPECT_EQ(c["verdict"]["confirmation"], "Situation de la SGP du 06/11/2026 enregistrée : un solde de sommier, 30\u202f000" + L + ".");
}

}  // namespace
}  // namespace ambrelune::marketeur
