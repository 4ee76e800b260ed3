/*
 * Checks a ship's arrival from typed form to stored rows. controlerArrivee looks for the first
 * problem and says in which block and line it sits, then sommiersDeLArrivee turns the lines of the
 * blocks into sommier rows and litresRecus adds up their litres. Smaller tests cover the sommier
 * codes and the search for the depot. The form is a list of blocks, one per product, each holding
 * its lines; the helpers ligne and bloc build that shape.
 */
#include "marketeur/receptions/arrivee.h"

#include <gtest/gtest.h>

#include "marketeur/receptions/sommiers.h"

namespace ambrelune::marketeur {
namespace {

// Takes Json rather than typed values so that a case can pass null or 10.5 as litres, which the
// check must refuse.
Json ligne(Json code, Json litres, Json ouvertLe = nullptr, Json reference = nullptr) {
  return {{"code", code}, {"reference", reference}, {"litres", litres}, {"ouvertLe", ouvertLe}};
}

Json bloc(const char* produit, Json lignes) {
  return {{"dossierId", std::string("dossier-") + produit}, {"produitId", produit}, {"lignes", std::move(lignes)}};
}

TEST(ControlerArrivee, GivesTheFirstProblemWithItsBlockAndLine) {
  struct Cas {
    const char* nom;
    const char* bateau;
    const char* arriveeLe;
    Json blocs;
    const char* code;  // nullptr: nothing to say
    // When null on a refused case, the message is not compared, since another case already checks
    // the same text.
    const char* message;
    const char* champ;
    // Positions count from 0. A problem of the whole arrival has neither, and a product without
    // sommier has a block but no line.
    std::optional<std::size_t> bloc;
    std::optional<std::size_t> ligne;
  };
  const Json bonneLigne = ligne("4417", 40000);
  const Cas cas[] = {
      {"a good arrival", "Sea Star", "2026-11-02",
       {bloc("essence", {ligne(" 4417 ", 40000, "2026-11-03", "R-12")}), bloc("gasoil", {ligne("4420", 25000)})},
       nullptr, nullptr, nullptr, {}, {}},
      {"no ship", " \u00A0", "2026-11-02", {bloc("essence", {bonneLigne})}, "bateau_manquant",
       "Donnez le nom du bateau.", "bateau", {}, {}},
      {"no arrival day", "Sea Star", "", {bloc("essence", {bonneLigne})}, "date_invalide",
       "Écrivez la date comme 06/11/2026.", "arrivee_le", {}, {}},
      {"an arrival day that does not exist", "Sea Star", "2026-02-29", {bloc("essence", {bonneLigne})},
       "date_invalide", nullptr, "arrivee_le", {}, {}},
      {"no product", "Sea Star", "2026-11-02", Json::array(), "aucun_produit", "Cochez ce que porte le bateau.", nullptr,
       {}, {}},
      {"a product without sommier", "Sea Star", "2026-11-02",
       {bloc("essence", {bonneLigne}), bloc("gasoil", Json::array())}, "aucun_sommier",
       "Saisissez au moins un sommier.", nullptr, 1, {}},
      {"a code of three digits", "Sea Star", "2026-11-02", {bloc("essence", {ligne("441", 40000)})}, "code_invalide",
       "Le numéro SGP a quatre chiffres.", "code", 0, 0},
      {"a code with a letter", "Sea Star", "2026-11-02", {bloc("essence", {ligne("44a7", 40000)})}, "code_invalide",
       nullptr, "code", 0, 0},
      {"a second line repeating the first's code", "Sea Star", "2026-11-02",
       {bloc("essence", {bonneLigne, ligne("4417 ", 10000)})}, "code_deja_pris", "Le sommier 4417 existe déjà.",
       "code", 0, 1},
      {"a code of another block", "Sea Star", "2026-11-02",
       {bloc("essence", {bonneLigne}), bloc("gasoil", {ligne("4417", 10000)})}, "code_deja_pris", nullptr, "code", 1,
       0},
      {"a code already stored", "Sea Star", "2026-11-02", {bloc("essence", {ligne("4300", 10000)})}, "code_deja_pris",
       "Le sommier 4300 existe déjà.", "code", 0, 0},
      {"no litres", "Sea Star", "2026-11-02", {bloc("essence", {ligne("4417", nullptr)})}, "quantite_invalide",
       "La quantité doit être plus grande que zéro.", "quantite", 0, 0},
      {"litres with a decimal", "Sea Star", "2026-11-02", {bloc("essence", {ligne("4417", 10.5)})},
       "quantite_invalide", nullptr, "quantite", 0, 0},
      {"a sommier day 2026-02-30", "Sea Star", "2026-11-02", {bloc("essence", {ligne("4417", 100, "2026-02-30")})},
       "date_invalide", "Écrivez la date comme 06/11/2026.", "ouvert_le", 0, 0},
  };
  for (const Cas& c : cas) {
    // The stored code carries a trailing blank, so the "4300" case shows that stored codes are
    // trimmed too.
    const auto refus = controlerArrivee(c.bateau, c.arriveeLe, c.blocs, {"4300 "});
    if (!c.code) {
      // The message reads refus only when the expectation fails, which is exactly when it holds a
      // value.
      EXPECT_FALSE(refus) << c.nom << " : " << refus->refus.code;
      continue;
    }
    // ASSERT ends the test here, because the lines below dereference refus.
    ASSERT_TRUE(refus) << c.nom;
    EXPECT_EQ(refus->refus.code, c.code) << c.nom;
    if (c.message) EXPECT_EQ(refus->refus.message, c.message) << c.nom;
    EXPECT_EQ(refus->refus.champ, c.champ ? std::optional<std::string>(c.champ) : std::nullopt) << c.nom;
    EXPECT_EQ(refus->bloc, c.bloc) << c.nom;
    EXPECT_EQ(refus->ligne, c.ligne) << c.nom;
  }
}

TEST(SommiersDeLArrivee, AreOnePerLineWithTrimmedTextsAndTheArrivalDayByDefault) {
  const Json blocs = {bloc("essence", {ligne(" 4417 ", 40000, nullptr, " R-12 "), ligne("4418", 20000, "2026-11-03", " ")}),
                      bloc("gasoil", {ligne("4420", 25000)})};
  // A line without its own day takes the arrival day, while 4418 keeps 2026-11-03. References are
  // trimmed, and a blank one becomes null.
  EXPECT_EQ(sommiersDeLArrivee("2026-11-02", blocs), Json::parse(R"([
    {"dossier_id":"dossier-essence","produit_id":"essence","code":"4417","reference_sgp":"R-12","ouvert_le":"2026-11-02","quantite_litres":40000},
    {"dossier_id":"dossier-essence","produit_id":"essence","code":"4418","reference_sgp":null,"ouvert_le":"2026-11-03","quantite_litres":20000},
    {"dossier_id":"dossier-gasoil","produit_id":"gasoil","code":"4420","reference_sgp":null,"ouvert_le":"2026-11-02","quantite_litres":25000}
  ])"));
  // Null and fractional litres are left out of the sum: 40000 + 20000 = 60000.
  EXPECT_EQ(litresRecus(Json::parse(R"([{"litres":40000},{"litres":null},{"litres":12.5},{"litres":20000}])")), 60000);
}

TEST(CodesDeSommier, AreFourDigitsTypedFromThePaper) {
  EXPECT_TRUE(codeSommierValide(" 4417 "));
  EXPECT_FALSE(codeSommierValide("441"));
  EXPECT_FALSE(codeSommierValide("44170"));
  EXPECT_FALSE(codeSommierValide("٤٤١٧"));  // digits, but not those of the paper
  // Keeps the digits alone and stops at four, so the final 9 is dropped.
  EXPECT_EQ(chiffresDuCode("N° 44-17-9"), "4417");
  EXPECT_EQ(chiffresDuCode("abc"), "");
}

TEST(DepotDeLArrivee, IsFoundByItsNameWhateverTheCaseAccentsAndBlanks) {
  const Json depots = Json::parse(R"([{"id":"k","nom":"Kaloum"},{"id":"c","nom":"Conakry Dépôt"}])");
  struct Cas {
    const char* nom;
    const char* tape;
    Json attendu;  // null: no depot; false: refused
  };
  const Cas cas[] = {{"the name as stored", "Kaloum", "k"},
                     {"in capitals without its accent, between blanks", "  CONAKRY DEPOT\u00A0", "c"},
                     {"an empty name", " ", nullptr},
                     {"a name of no depot", "Matoto", false}};
  for (const Cas& c : cas) {
    const auto depot = depotDeLArrivee(c.tape, depots);
    // Null and false are different JSON types, so the empty name, which expects null, does not
    // enter this branch and must be accepted.
    if (c.attendu == false) {
      ASSERT_FALSE(depot.ok()) << c.nom;
      EXPECT_EQ(depot.refus().message, "Ce dépôt n'est pas dans la liste de la SGP.");
      EXPECT_EQ(depot.refus().champ, "depot_id");
      continue;
    }
    ASSERT_TRUE(depot.ok()) << c.nom;
    EXPECT_EQ(depot.valeur(), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur
