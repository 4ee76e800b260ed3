/*
 * Checks how text typed into the settings forms is turned into values to store, or refused. The
 * functions under test take plain text or Json and return a value, so the tests share no state and
 * can run in any order. Several of them loop over a small table and stream the input on failure,
 * which tells the maintainer which row broke.
 */
#include "marketeur/reglages/saisie_des_reglages.h"

#include <gtest/gtest.h>

#include "marketeur/bons/impression/gabarit.h"
#include "marketeur/reglages/reglages_marketeur.h"

namespace ambrelune::marketeur {
namespace {

// Blanks inside a number are ignored, be they plain, no-break (U+00A0) or narrow no-break
// (U+202F), so "4 000" equals "4000". Other texts lose just their outer blanks, and case still
// counts. The decimal comma and point are not interchangeable.
TEST(DitLaMeme, ComparesNumbersWithoutTheirBlanksAndOtherTextsTrimmed) {
  struct Cas {
    const char* a;
    const char* b;
    bool attendu;
  };
  const Cas cas[] = {
      {"4000", "4 000", true},
      {"4000", "4\u00a0000", true},
      {"4\u202f000", " 4000 ", true},
      {"−1,5", "−1,5", true},
      {"4000", "40 000", false},
      {"1,5", "1.5", false},
      {" Kaloum ", "Kaloum", true},
      {"Ka loum", "Kaloum", false},
      {"KVR", "kvr", false},
      {"", "  ", true},
  };
  for (const Cas& c : cas) EXPECT_EQ(ditLaMeme(c.a, c.b), c.attendu) << c.a << " / " << c.b;
}

// An emptied optional field must come out as an explicit null, not as "" or a missing key; "  "
// counts as empty because trimming comes first.
TEST(ChangementDeLEntete, TrimsEveryTextAndLeavesTheEmptyOptionalOnesNull) {
  const Json saisie{{"entete_nom", " Keroval SA "}, {"prefixe_bons", "KVR "}, {"bureau", "  "},
                    {"depot_defaut_id", ""}, {"telephone", " 622 10 20 30"}, {"rccm", "RCCM-1"},
                    {"nif", ""}, {"banque", "BICIGUI"}, {"compte_bancaire", ""}};
  EXPECT_EQ(changementDeLEntete(saisie),
            Json({{"entete_nom", "Keroval SA"}, {"prefixe_bons", "KVR"}, {"bureau", nullptr},
                  {"depot_defaut_id", nullptr}, {"telephone", "622 10 20 30"}, {"rccm", "RCCM-1"},
                  {"nif", nullptr}, {"banque", "BICIGUI"}, {"compte_bancaire", nullptr}}));
}

// The two low-stock thresholds stay valid here, so a refusal can come only from the three values
// the caller passes.
Json seuils(const char* ecart, const char* rappel, const char* retour) {
  return {{"seuil_bas_essence_litres", "20 000"}, {"seuil_bas_gasoil_litres", "15000"},
          {"seuil_ecart_sgp_litres", ecart}, {"rappel_echeance_jours", rappel}, {"retour_en_retard_jours", retour}};
}

TEST(ChangementDesSeuils, ReadsWholeNumbersAndStopsOnTheFirstThatIsNot) {
  const auto bon = changementDesSeuils(seuils("50", "120", "7"));
  // The assertion has to precede std::get, which throws when the variant holds a refusal instead.
  ASSERT_TRUE(std::holds_alternative<Json>(bon));
  EXPECT_EQ(std::get<Json>(bon), Json({{"seuil_bas_essence_litres", 20000}, {"seuil_bas_gasoil_litres", 15000},
                                       {"seuil_ecart_sgp_litres", 50}, {"rappel_echeance_jours", 120},
                                       {"retour_en_retard_jours", 7}}))
      << "the bounds are the rule's";

  struct Cas {
    Json saisie;
    const char* champ;
    std::string_view message;
  };
  // The second row has two bad values, "dix" and "x". The expected refusal names the reminder
  // days, which fixes the order in which the fields are read.
  const Cas cas[] = {
      {seuils("-5", "10", "7"), "seuil_ecart_sgp_litres", ECRIVEZ_DES_LITRES},
      {seuils("5", "dix", "x"), "rappel_echeance_jours", ECRIVEZ_LES_JOURS_DU_RAPPEL},
      {seuils("5", "10", ""), "retour_en_retard_jours", ECRIVEZ_LES_JOURS_DU_RETOUR},
  };
  for (const Cas& c : cas) {
    const auto refus = changementDesSeuils(c.saisie);
    ASSERT_TRUE(std::holds_alternative<socle::Refus>(refus)) << c.champ;
    EXPECT_EQ(std::get<socle::Refus>(refus).champ, c.champ);
    EXPECT_EQ(std::get<socle::Refus>(refus).message, c.message);
  }
}

// A leading zero is read as decimal, so "07" gives 7, while a blank between digits, as in "1 2",
// is refused rather than joined into 12.
TEST(ExemplairesSaisis, TakesDigitsOnlyFromOneToTwelve) {
  const std::pair<const char*, std::optional<std::int64_t>> cas[] = {
      {"07", 7}, {" 12 ", 12}, {"1", 1}, {"", std::nullopt}, {"0", std::nullopt},
      {"13", std::nullopt}, {"7a", std::nullopt}, {"-3", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(exemplairesSaisis(texte), attendu) << texte;
}

TEST(GabaritAEnregistrer, StoresTheStartingTemplateOnceThenKeepsTheCompanysText) {
  // No settings row and a row whose template is null must give the same bytes. A template the
  // company already has comes back unchanged, without being reformatted.
  const std::string depart = gabaritAEnregistrer(std::nullopt);
  EXPECT_EQ(gabaritAEnregistrer(Json{{"gabarit", nullptr}}), depart) << "the same bytes every time";
  EXPECT_EQ(lireGabarit(depart), GABARIT_DE_DEPART);
  EXPECT_EQ(depart.find("imprimerLesLibelles"), std::string::npos);
  const std::string propre = R"({"elements": [{"modele": "{numero}", "x": 10, "y": 20}]})";
  EXPECT_EQ(gabaritAEnregistrer(Json{{"gabarit", propre}}), propre);
}

}  // namespace
}  // namespace ambrelune::marketeur
