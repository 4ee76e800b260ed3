/*
 * Checks which results and rows `Calculs` keeps, when it reads again and when it frees. The
 * fixture gives it one function that returns rows from memory and counts the reads, and another
 * that names the tables of a statement, so a kept value shows as a count that does not rise.
 * `gardes` counts the kept entries, rows and answers alike, and `perimees` those waiting to be
 * freed. `oublier` drops by changed table, `garderSeulement` by description, and `libererUnPeu`
 * frees in parts. The last test follows the same path through a real database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "base_essai.h"
#include "localdb/calculs.h"

namespace ambrelune::localdb {
namespace {

using Tables = std::set<std::string>;

// These texts are also the keys of `lignes` and `lectures`, so a description must repeat them
// letter for letter to find its rows.
const std::string FACTURES = "SELECT id, controlee_le FROM factures_transporteur";
const std::string PAIEMENTS = "SELECT facture_transporteur_id, annule_le FROM paiements_factures";
const std::string BONS = "SELECT annee, numero FROM bons_livraison";
const std::string REGLAGES = "SELECT prefixe_bons FROM reglages";

// The two shapes a description can take here: a statement to read, or a named function whose
// arguments are descriptions in turn, so calls can be nested.
Json requete(const std::string& sql) { return {{"requete", sql}, {"parametres", Json::array()}}; }
Json appel(const std::string& nom, Json arguments) { return {{"appel", nom}, {"arguments", std::move(arguments)}}; }

// Two tables held in memory, each statement's reads counted.
class CalculsSurTables : public testing::Test {
 protected:
  // Of the three invoices, f1 has a payment that is not cancelled and f3 has been checked, which
  // leaves f2: the answer is 1.
  std::map<std::string, Json> lignes{
      {FACTURES, Json::parse(R"([{"id":"f1","controlee_le":null},{"id":"f2","controlee_le":null},
                                 {"id":"f3","controlee_le":"2026-03-01"}])")},
      {PAIEMENTS, Json::parse(R"([{"facture_transporteur_id":"f1","annule_le":null}])")},
      {REGLAGES, Json::array()},
  };
  std::map<std::string, int> lectures;
  // Runs during a read, before the rows are handed over, so a test can look at what is kept at
  // that very moment.
  std::function<void(std::string_view sql)> aChaqueLecture = [](std::string_view) {};
  // Declared after the members its functions use through `this`, so that they exist before it and
  // are destroyed after it.
  Calculs calculs{{[this](std::string_view sql, const Json&) {
                     ++lectures[std::string(sql)];
                     aChaqueLecture(sql);
                     // The rows are returned as a copy, so whatever `Calculs` does with them
                     // leaves the fixture's table whole. A statement without an entry makes `at`
                     // throw.
                     return lignes.at(std::string(sql));
                   },
                   [](std::string_view sql) {
                     // Any statement other than FACTURES is said to read `paiements_factures`,
                     // even those on notes or settings.
                     return sql == FACTURES ? Tables{"factures_transporteur"} : Tables{"paiements_factures"};
                   }}};
  const Json aControler = appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(PAIEMENTS)});
};

TEST_F(CalculsSurTables, ComputesOnceAndAgainOnlyAfterAChangeOfATableItReads) {
  EXPECT_EQ(calculs.calculer(aControler), 1);
  EXPECT_EQ(calculs.calculer(aControler), 1);
  EXPECT_EQ(lectures[FACTURES], 1);
  EXPECT_EQ(lectures[PAIEMENTS], 1);
  // Before this call three entries are kept, two sets of rows and one answer; after it the answer
  // alone remains.
  calculs.lacherLesLignes();
  EXPECT_EQ(calculs.gardes(), 1u) << "the rows went, the computation stays";

  // No statement of the computation reads `clients`, so its answer must survive.
  calculs.oublier({"clients"});
  EXPECT_EQ(calculs.calculer(aControler), 1);
  EXPECT_EQ(lectures[PAIEMENTS], 1);

  // Without its payment f1 counts again beside f2, hence 2. The new answer is expected once the
  // table is named to `oublier`.
  lignes[PAIEMENTS] = Json::array();
  calculs.oublier({"paiements_factures"});
  EXPECT_EQ(calculs.calculer(aControler), 2);
  EXPECT_EQ(lectures[PAIEMENTS], 2);
  EXPECT_EQ(calculs.tablesLues(aControler), (Tables{"factures_transporteur", "paiements_factures"}));
}

TEST_F(CalculsSurTables, GivesWhatAChangeMadeStaleBackAfterTheRunThatComputesItAnew) {
  calculs.calculer(aControler);
  calculs.lacherLesLignes();
  // Forgetting moves the answer from the kept entries to the stale ones, 1 and 0 becoming 0 and 1,
  // without freeing it yet.
  calculs.oublier({"paiements_factures"});
  EXPECT_EQ(calculs.gardes(), 0u);
  EXPECT_EQ(calculs.perimees(), 1u) << "the stale computation waits to be freed";
  EXPECT_EQ(calculs.calculer(aControler), 1);
  calculs.lacherLesLignes();
  EXPECT_EQ(calculs.perimees(), 0u);

  calculs.oublier({"paiements_factures"});
  // An empty list of followed reads keeps nothing, so the rows still held join the stale answer.
  calculs.garderSeulement({});
  EXPECT_GT(calculs.perimees(), 0u) << "nothing is followed any more: everything waits to be freed";
  while (calculs.libererUnPeu()) {
  }
  EXPECT_EQ(calculs.perimees(), 0u);
}

TEST_F(CalculsSurTables, FreesWhatAScreenLeftBehindHeldAPartAtATime) {
  lignes[BONS] = Json::array();
  // Large enough that a single call to `libererUnPeu` must not be able to free the whole.
  for (std::size_t i = 1; i <= 100000; ++i) lignes[BONS].push_back({{"annee", 2026}, {"numero", i}});
  const Json vus = appel("lignesDesBonsVus", {requete(BONS), requete(REGLAGES)});
  calculs.calculer(vus);
  calculs.lacherLesLignes();
  calculs.garderSeulement({});
  EXPECT_EQ(calculs.gardes(), 0u);
  // Starts at 1 to count the last call, the one that returns false and ends the loop.
  int appels = 1;
  while (calculs.libererUnPeu()) ++appels;
  EXPECT_GT(appels, 1) << "100 000 rows of three columns or more are freed over several calls";
  EXPECT_EQ(calculs.perimees(), 0u);
  EXPECT_FALSE(calculs.libererUnPeu()) << "nothing waits";
}

TEST_F(CalculsSurTables, ReadsAStatementOnceForAComputationThatNamesItTwice) {
  // The inner call gives a number where the outer one needs a list, so the outer call fails after
  // its arguments have been obtained. PAIEMENTS appears at both levels and must still be read
  // once.
  const Json deux = appel("facturesNiControleesNiPayees",
                          {appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(PAIEMENTS)}), requete(PAIEMENTS)});
  EXPECT_THROW(calculs.calculer(deux), std::invalid_argument) << "a number is not a list";
  EXPECT_EQ(lectures[PAIEMENTS], 1);
  calculs.lacherLesLignes();
  // The rows have just been let go, so the single entry left is the inner call's answer.
  EXPECT_EQ(calculs.gardes(), 1u) << "what was computed before the error stays";
}

TEST_F(CalculsSurTables, LendsAKeptValueToACallAndGetsItBackEvenWhenTheCallFails) {
  // The notes in their reading order, kept; then lent twice to one call, and to a call that fails.
  lignes[BONS] = Json::parse(R"([{"annee":2026,"numero":1},{"annee":2026,"numero":2}])");
  const Json vus = appel("lignesDesBonsVus", {requete(BONS), requete(REGLAGES)});
  ASSERT_EQ(calculs.calculer(vus).size(), 2u);
  EXPECT_NO_THROW(calculs.calculer(appel("facturesNiControleesNiPayees", {vus, vus})));
  // The literal 3 is not a list, so the call fails while it has the kept rows on loan.
  EXPECT_THROW(calculs.calculer(appel("facturesNiControleesNiPayees", {vus, {{"valeur", 3}}})), std::invalid_argument);
  const Json encore = calculs.calculer(vus);
  ASSERT_EQ(encore.size(), 2u) << "the lent rows came back whole";
  // The notes went in as 1, 2 and come out with the highest number first.
  EXPECT_EQ(encore[0]["numero"], 2);
  // One read in all shows that the rows came back from the loan and were not computed again from
  // the table.
  EXPECT_EQ(lectures[BONS], 1);
}

TEST_F(CalculsSurTables, LetsALargeTablesRowsGoOnceTheComputationThatReadThemIsDone) {
  lignes[FACTURES] = Json::array();
  // The bound is inclusive, which makes GRANDE_TABLE + 1 rows, one more than the constant.
  for (std::size_t i = 0; i <= GRANDE_TABLE; ++i) lignes[FACTURES].push_back({{"id", "f" + std::to_string(i)}, {"controlee_le", nullptr}});
  // The rows run from f0 upwards and f1 is paid, so one of the GRANDE_TABLE + 1 invoices drops
  // out.
  EXPECT_EQ(calculs.calculer(aControler), static_cast<std::int64_t>(GRANDE_TABLE));
  EXPECT_EQ(calculs.gardes(), 2u) << "the computation and the small table's rows";
}

TEST_F(CalculsSurTables, LetsALargeTablesRowsGoAsSoonAsTheLastCallThatNeedsThemHasRun) {
  lignes[FACTURES] = Json::array();
  for (std::size_t i = 0; i <= GRANDE_TABLE; ++i)
    lignes[FACTURES].push_back({{"id", "f" + std::to_string(i)}, {"controlee_le", nullptr}});
  std::size_t gardesALaLecture = 0;
  aChaqueLecture = [&](std::string_view sql) {
    // REGLAGES comes after `aControler` in the arguments, so its read shows what is still held
    // once the first call has run.
    if (sql == REGLAGES) gardesALaLecture = calculs.gardes();
  };
  // Read after a call that needs the large rows alone: they are gone already.
  EXPECT_THROW(calculs.calculer(appel("facturesNiControleesNiPayees", {aControler, requete(REGLAGES)})),
               std::invalid_argument)
      << "a number is not a list";
  EXPECT_EQ(gardesALaLecture, 2u) << "the first call's answer and the small table's rows";

  // Read while a later call still needs them: they stay, read once.
  calculs.garderSeulement({});
  // This second call names the invoices again, so they must outlive `aControler`. At the REGLAGES
  // read the count is then 3: the large rows, the payments and the first answer.
  const Json plusTard = appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(REGLAGES)});
  EXPECT_THROW(calculs.calculer(appel("facturesNiControleesNiPayees", {aControler, plusTard})), std::invalid_argument);
  EXPECT_EQ(gardesALaLecture, 3u) << "the large rows wait for the second call";
  EXPECT_EQ(lectures[FACTURES], 2) << "once for each of the two reads";
  // The outer call failed, so it adds nothing: two sets of small rows and the answers of
  // `aControler` and `plusTard` make 4.
  EXPECT_EQ(calculs.gardes(), 4u) << "the small tables' rows and both calls' answers: the large rows went";

  // A kept computation that read them is not computed again: it does not hold them.
  const std::string temoin = "SELECT nom FROM clients";
  lignes[temoin] = Json::array();
  aChaqueLecture = [&](std::string_view sql) {
    if (sql == temoin) gardesALaLecture = calculs.gardes();
  };
  // The extra literal makes this description differ from `aControler`, so it is computed and needs
  // the large rows once more.
  const Json seul = appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(PAIEMENTS), {{"valeur", 1}}});
  // The function reads its first two arguments; the others are read for the order of the reads.
  EXPECT_NO_THROW(calculs.calculer(appel("facturesNiControleesNiPayees",
                                         {requete(PAIEMENTS), requete(PAIEMENTS), aControler, seul, requete(temoin)})));
  // Three answers, those of `aControler`, `plusTard` and `seul`, and the rows of PAIEMENTS and
  // REGLAGES make 5. Holding the large rows for the already kept `aControler` would make it 6.
  EXPECT_EQ(gardesALaLecture, 5u) << "the kept computations and the small tables' rows, not the large ones";
}

TEST_F(CalculsSurTables, GivesALargeTablesRowsToAFunctionThatTakesThemOnlyWhereNothingElseReadsThem) {
  lignes[BONS] = Json::array();
  for (std::size_t i = 1; i <= GRANDE_TABLE + 1; ++i) lignes[BONS].push_back({{"annee", 2026}, {"numero", i}});
  const Json vus = appel("lignesDesBonsVus", {requete(BONS), requete(REGLAGES)});
  const Json premier = calculs.calculer(vus);
  ASSERT_EQ(premier.size(), GRANDE_TABLE + 1);
  // The numbers start at 1, so the highest, GRANDE_TABLE + 1, is also the row count and comes
  // first.
  EXPECT_EQ(premier[0]["numero"], GRANDE_TABLE + 1);
  EXPECT_EQ(premier[0]["annee"], 2026) << "the rows given over keep their columns";

  // The same rows named twice in one read: the taking call gets a copy, and the other its whole rows.
  const Json deuxFois = appel("commandesVuesEnLignes", {requete(BONS), vus});
  // Drops the answer of `vus` computed above; otherwise the nested call would be served from it
  // and would not take the rows.
  calculs.garderSeulement({});
  EXPECT_EQ(calculs.calculer(deuxFois).size(), GRANDE_TABLE + 1);
  EXPECT_EQ(calculs.calculer(vus).size(), GRANDE_TABLE + 1);
}

TEST_F(CalculsSurTables, KeepsOnlyWhatTheFollowedReadsName) {
  const Json autre = appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(FACTURES)});
  calculs.calculer(aControler);
  calculs.calculer(autre);
  // The two computations share the rows of FACTURES: two answers and two sets of rows, not five
  // entries.
  EXPECT_EQ(calculs.gardes(), 4u);
  calculs.garderSeulement({autre});
  EXPECT_EQ(calculs.gardes(), 2u) << "the computation and the rows it names";
  calculs.calculer(autre);
  calculs.calculer(aControler);
  // FACTURES stayed because `autre` names it, while the payments had been dropped and must be read
  // a second time for `aControler`.
  EXPECT_EQ(lectures[FACTURES], 1);
  EXPECT_EQ(lectures[PAIEMENTS], 2);
}

TEST_F(CalculsSurTables, RefusesWhatIsNotARead) {
  // Among these are a bare number, an empty object, a statement that is not text, parameters that
  // are not a list, a call without arguments and a function name that does not exist.
  const Json illisibles[] = {
      Json(3),
      Json::object(),
      {{"requete", 3}},
      {{"requete", FACTURES}, {"parametres", "a"}},
      {{"appel", "facturesNiControleesNiPayees"}},
      {{"appel", 3}, {"arguments", Json::array()}},
      appel("facturesNiControleesNiPayees", {Json::array()}),
      appel("inconnue", Json::array()),
  };
  for (const Json& description : illisibles)
    EXPECT_THROW(calculs.calculer(description), std::invalid_argument) << description.dump();
  // A refused description must leave no entry behind.
  EXPECT_EQ(calculs.gardes(), 0u);
}

TEST(CalculsDeLaBase, KeepsAComputationUntilTheCommittedChangesAreTaken) {
  Base base{essai::fichierDEssai(), essai::rejouerPourEssai};
  const Json aControler = appel("facturesNiControleesNiPayees", {requete(FACTURES), requete(PAIEMENTS)});
  EXPECT_EQ(base.calculer(aControler), 0);
  ASSERT_FALSE(base.ecrire({essai::put("factures_transporteur", "f1", {{"numero", "F-1"}})}, essai::contexteDEssai()).refus);
  // The write is committed, but the old answer 0 stands until `tablesChangees` is called on the
  // next line; from then on the invoice counts.
  EXPECT_EQ(base.calculer(aControler), 0) << "kept until the changes are taken";
  EXPECT_EQ(base.tablesChangees().count("factures_transporteur"), 1u);
  EXPECT_EQ(base.calculer(aControler), 1);
  EXPECT_EQ(base.tablesDuCalcul(aControler), (Tables{"factures_transporteur", "paiements_factures"}));
  // A description may not be used to write: a DELETE is refused like any other unreadable
  // description.
  EXPECT_THROW(base.calculer(requete("DELETE FROM clients")), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::localdb
