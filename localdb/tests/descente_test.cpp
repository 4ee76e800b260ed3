/*
 * Feeds hand-built JSON lines to recevoir and checks what reaches the tables, the stored position
 * and the set of changed tables. A stream must be opened with commencerDescente first; rows then
 * wait in the engine until a step or checkpoint line applies them. Local writes go to the same
 * database, so the later tests follow a pending lot until a checkpoint's dernierLotDecide reaches
 * its number. Until then the screen keeps the device's own version of the row.
 */
#include "localdb/descente.h"

#include <gtest/gtest.h>

#include "base_essai.h"
#include "localdb/protocole.h"

namespace ambrelune::localdb {
namespace {

using essai::compter;
using essai::patch;
using essai::put;

// The closing newline is what completes a message, so the tests can join several calls into one
// stream or cut the text anywhere. The version is fixed at 1, even for a row sent again after a
// deletion that carries 2: the tests expect arrival order to decide, not the version.
std::string ligne(const std::string& table, const std::string& id, Json colonnes) {
  return Json{{"type", "ligne"}, {"table", table}, {"id", id}, {"version", 1}, {"ligne", std::move(colonnes)}}.dump() +
         "\n";
}

// Carries no columns, since the table and id are enough to find the row to delete.
std::string tombe(const std::string& table, const std::string& id) {
  return Json{{"type", "suppression"}, {"table", table}, {"id", id}, {"version", 2}}.dump() + "\n";
}

// dernierLotDecide covers this device's lots up to and including that number, whether accepted or
// refused. With 2, lots 1 and 2 are settled and lot 3 stays pending; 0 settles none.
std::string point(const std::string& position, std::int64_t dernierLotDecide) {
  return Json{{"type", "point"}, {"position", position}, {"dernierLotDecide", dernierLotDecide}}.dump() + "\n";
}

// Holds a position but no lot number, so a step can apply rows and move the resume point without
// settling a pending local lot.
std::string etape(const std::string& position) { return Json{{"type", "etape"}, {"position", position}}.dump() + "\n"; }

// Passed in as the time of reception, so that aJourLe can be compared exactly after a checkpoint.
const std::string MAINTENANT = "2026-03-02T10:00:00.000Z";

// Gives each test a database whose stream is already open. The table-driven tests declare a local
// `base` that hides this one, and must call commencerDescente on it themselves.
class Synchronisation : public testing::Test {
 protected:
  Reception recevoir(const std::string& octets) { return base.recevoir(octets, MAINTENANT); }
  Json clients() { return base.lire("SELECT id, nom, telephone FROM clients ORDER BY id", nullptr); }
  // Returns 0 when the write produced no lot. Lot numbers in these tests start at 1, so a caller
  // comparing with the number it expects fails on that 0.
  std::int64_t ecrire(const std::vector<socle::Ecriture>& lot) {
    const auto resultat = base.ecrire(lot, essai::contexteDEssai());
    EXPECT_FALSE(resultat.refus);
    return resultat.lot.value_or(0);
  }

  // The member is declared further down but is built before this body runs, so the call reaches a
  // fully opened database.
  Synchronisation() { base.commencerDescente(); }

  Base base{essai::fichierDEssai(), essai::rejouerPourEssai};
};

TEST_F(Synchronisation, AppliesTheServersRowsAsTheyCome) {
  struct Cas {
    const char* nom;
    std::string lignes;
    const char* sql;
    const char* attendu;
  };
  // Each case is one batch closed by a single checkpoint. The tombstone case also deletes c9,
  // which was never stored, and must still report no error. In the column-order case the third row
  // leaves out nom, which must come back null and not keep the name bound for the row before it.
  const Cas cas[] = {
      {"a new row", ligne("clients", "c1", {{"nom", "Kaloum"}, {"telephone", "622"}}),
       "SELECT id, nom, telephone FROM clients", R"([{"id": "c1", "nom": "Kaloum", "telephone": "622"}])"},
      {"a later row replaces it whole, a column left out being null",
       ligne("clients", "c1", {{"nom", "Kaloum"}, {"telephone", "622"}}) +
           ligne("clients", "c1", {{"nom", "Kaloum SA"}}),
       "SELECT id, nom, telephone FROM clients", R"([{"id": "c1", "nom": "Kaloum SA", "telephone": null}])"},
      {"a tombstone deletes the row",
       ligne("clients", "c1", {{"nom", "Kaloum"}}) + tombe("clients", "c1") + tombe("clients", "c9"),
       "SELECT id FROM clients", "[]"},
      {"each row's changes in the order they came, whatever came between",
       ligne("clients", "c2", {{"nom", "Matoto"}}) + ligne("clients", "c1", {{"nom", "Kaloum"}}) +
           ligne("stations", "s1", {{"nom", "Madina"}}) + tombe("clients", "c2") +
           ligne("clients", "c1", {{"nom", "Kaloum SA"}}) + ligne("clients", "c2", {{"nom", "Dixinn"}}),
       "SELECT id, nom FROM clients ORDER BY id", R"([{"id": "c1", "nom": "Kaloum SA"}, {"id": "c2", "nom": "Dixinn"}])"},
      {"rows of a table naming their columns in another order",
       ligne("clients", "c1", {{"nom", "Kaloum"}, {"telephone", "622"}}) +
           ligne("clients", "c2", {{"telephone", "623"}, {"future", 1}, {"nom", "Matoto"}}) +
           ligne("clients", "c3", {{"telephone", "624"}}),
       "SELECT id, nom, telephone FROM clients ORDER BY id",
       R"([{"id": "c1", "nom": "Kaloum", "telephone": "622"}, {"id": "c2", "nom": "Matoto", "telephone": "623"},
           {"id": "c3", "nom": null, "telephone": "624"}])"},
      {"yes and no are stored 1 and 0",
       ligne("clients", "c1", {{"actif", true}}) + ligne("clients", "c2", {{"actif", false}}),
       "SELECT id, actif FROM clients ORDER BY id", R"([{"id": "c1", "actif": 1}, {"id": "c2", "actif": 0}])"},
      {"columns and tables the catalogue lacks are skipped",
       ligne("tables_futures", "x1", {{"nom", "x"}}) +
           ligne("clients", "c1",
                 {{"nom", "Kaloum"}, {"recu_le", "2026-03-01 10:00:00+00"}, {"version", 9}, {"future", 1}}),
       "SELECT id, nom FROM clients", R"([{"id": "c1", "nom": "Kaloum"}])"},
      {"reals and texts with escapes",
       ligne("dossiers_reception", "d1", {{"pretention_tonnes", 1500.25}, {"cree_le", "« 2026 »\n\"\\"}}),
       "SELECT pretention_tonnes, cree_le FROM dossiers_reception",
       R"([{"pretention_tonnes": 1500.25, "cree_le": "« 2026 »\n\"\\"}])"},
      {"national rows come the same way",
       ligne("produits", "p1", {{"nom", "Super"}, {"litres_par_tonne", 1360}, {"ordre", 1}}),
       "SELECT id, nom, litres_par_tonne FROM produits", R"([{"id": "p1", "nom": "Super", "litres_par_tonne": 1360}])"},
  };
  for (const Cas& c : cas) {
    // The pointer difference gives the case's index, so each case has a file of its own and sees
    // no rows from the one before.
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), essai::rejouerPourEssai);
    base.commencerDescente();
    // No local lot exists here, so the checkpoint carries 0 as the last decided lot.
    const Reception reception = base.recevoir(c.lignes + point("p1", 0), MAINTENANT);
    EXPECT_EQ(reception.erreur, std::nullopt) << c.nom;
    EXPECT_EQ(base.lire(c.sql, nullptr), Json::parse(c.attendu)) << c.nom;
    // The expectation is taken from the query text: a query naming clients means that table must
    // be reported as changed, any other that it must not. A new case must therefore query clients
    // exactly when its lines change that table.
    EXPECT_EQ(base.tablesChangees().contains("clients"), std::string(c.sql).find("clients") != std::string::npos)
        << c.nom;
  }
}

// Cuts one stream at several byte positions to show that the result doesn't depend on how the
// network splits it. Rows already complete must wait too: with the cut at premiere.size(), the
// whole first row has arrived, yet the table stays empty until the checkpoint's own newline.
TEST_F(Synchronisation, AppliesABatchOnlyAtItsCheckpointWhereverTheReadsCut) {
  const std::string premiere = ligne("clients", "c1", {{"nom", "Kaloum"}});
  const std::string flux = premiere + ligne("clients", "c2", {{"nom", "Matoto"}}) + point("p7", 0);
  // Two reads, or three when a middle one holds part of a line and no line's end.
  const std::pair<std::size_t, std::size_t> coupures[] = {
      {5, 5}, {premiere.size(), premiere.size()}, {premiere.size() + 10, premiere.size() + 10}, {flux.size() - 3, flux.size() - 3},
      {5, 12}, {premiere.size() + 2, premiere.size() + 9}};
  // When both numbers are equal the middle read is an empty string, which must change nothing.
  // With {5, 12} it holds 7 bytes from inside the first line, which have to be joined to the 5
  // already kept.
  for (const auto [coupure, seconde] : coupures) {
    SCOPED_TRACE(std::to_string(coupure) + " " + std::to_string(seconde));
    Base base(essai::fichierDEssai(std::to_string(coupure) + "-" + std::to_string(seconde)), essai::rejouerPourEssai);
    base.commencerDescente();
    EXPECT_FALSE(base.etat().premiereDescenteFaite);

    const Reception avant = base.recevoir(flux.substr(0, coupure), MAINTENANT);
    EXPECT_EQ(avant.points, 0);
    EXPECT_EQ(base.recevoir(flux.substr(coupure, seconde - coupure), MAINTENANT).points, 0);
    EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM clients"), 0);
    // The position moves with the rows; had it advanced first, a reconnection would resume after
    // rows that were not stored.
    EXPECT_EQ(base.etat().position, std::nullopt);

    const Reception apres = base.recevoir(flux.substr(seconde), MAINTENANT);
    EXPECT_EQ(apres.points, 1);
    // Counts both rows of the batch, including one completed by an earlier read: the count belongs
    // to the read that applies the rows, not to the one that brought them.
    EXPECT_EQ(apres.changements, 2);
    EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM clients"), 2);
    const EtatBase etat = base.etat();
    EXPECT_TRUE(etat.premiereDescenteFaite);
    EXPECT_EQ(etat.position, "p7");
    EXPECT_EQ(etat.aJourLe, MAINTENANT);
  }
}

// A valid row stands before the bad line in both cases, so a partial application would show as c1
// in the table. The batch applied earlier, c0 at p1, must survive the break.
TEST_F(Synchronisation, AMalformedStreamAppliesNothingUntilTheNextConnection) {
  struct Cas {
    const char* nom;
    std::string octets;
  };
  // In the first case a well-formed checkpoint follows the bad line and must not rescue the batch.
  // In the second the JSON is valid but the position contains a space, which is refused.
  const Cas cas[] = {
      {"a line that is not JSON",
       ligne("clients", "c1", {{"nom", "Kaloum"}}) + "{\"type\":\"ligne\",\"tab\n" + point("p2", 0)},
      {"a known kind with a wrong field", ligne("clients", "c1", {{"nom", "Kaloum"}}) +
                                              R"({"type":"point","position":"p 2","dernierLotDecide":0})" + "\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), essai::rejouerPourEssai);
    base.commencerDescente();
    ASSERT_EQ(base.recevoir(ligne("clients", "c0", {{"nom", "Boké"}}) + point("p1", 0), MAINTENANT).points, 1);

    // The failure is reported in the returned value, with no exception to catch, so callers have
    // to look at erreur after each read.
    const Reception rompue = base.recevoir(c.octets, MAINTENANT);
    EXPECT_TRUE(rompue.erreur);
    EXPECT_EQ(rompue.changements, 0);
    EXPECT_TRUE(base.recevoir(point("p2", 0), MAINTENANT).erreur) << "later bytes of a broken stream are refused";
    EXPECT_EQ(essai::colonne(base, "SELECT id FROM clients"), std::vector<Json>{"c0"});
    EXPECT_EQ(base.etat().position, "p1");

    // Opening a new stream clears the error. The position is still p1, so c1 is sent again and is
    // applied this time.
    base.commencerDescente();
    const Reception reprise = base.recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}}) + point("p2", 0), MAINTENANT);
    EXPECT_EQ(reprise.erreur, std::nullopt);
    EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM clients"), 2);
    EXPECT_EQ(base.etat().position, "p2");
  }
}

// An engine opened on a file read back while a stream ran must not take that stream's next bytes.
TEST(Descente, ANewEngineRefusesEveryByteUntilAStreamBegins) {
  Base base(essai::fichierDEssai("neuve"), essai::rejouerPourEssai);
  const std::string flux = ligne("clients", "c1", {{"nom", "Kaloum"}}) + point("p1", 0);
  // The bytes are well formed, so the error can only come from the stream not having been opened;
  // the same text is accepted after commencerDescente.
  const Reception refusee = base.recevoir(flux, MAINTENANT);
  EXPECT_TRUE(refusee.erreur);
  EXPECT_EQ(refusee.points, 0);
  EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM clients"), 0);
  base.commencerDescente();
  EXPECT_EQ(base.recevoir(flux, MAINTENANT).points, 1);
}

// A line past the limit cannot be read: the device moves past it, keeps count of it, and goes on, so
// that one such line never stops the synchronisation in a loop of reconnections.
TEST_F(Synchronisation, ALineLongerThanTheLimitIsSkippedAndCounted) {
  // The message text alone is as long as the limit, so with the JSON around it the line is certain
  // to exceed it.
  const std::string longue = ligne("refus", "r1", {{"message", std::string(protocole::LONGUEUR_MAX_DE_LIGNE, 'x')}});
  struct Cas {
    const char* nom;
    std::vector<std::string> morceaux;
  };
  // In the second case the long line is spread over three reads: its first 100 bytes, then size -
  // 110, then the last 10 with the newline. The middle read holds no line end, so the engine has
  // to remember across calls that it is skipping, then pick up c2 right after the newline.
  const Cas cas[] = {
      {"whole in one read", {ligne("clients", "c1", {{"nom", "Kaloum"}}) + longue + ligne("clients", "c2", {{"nom", "Matoto"}}) + point("p2", 0)}},
      {"cut across reads",
       {ligne("clients", "c1", {{"nom", "Kaloum"}}) + longue.substr(0, 100), longue.substr(100, longue.size() - 110),
        longue.substr(longue.size() - 10) + ligne("clients", "c2", {{"nom", "Matoto"}}) + point("p2", 0)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), essai::rejouerPourEssai);
    base.commencerDescente();
    Reception total;
    // Each Reception counts for one read, so the totals are summed to compare both cases in the
    // same way.
    for (const std::string& morceau : c.morceaux) {
      const Reception r = base.recevoir(morceau, MAINTENANT);
      EXPECT_EQ(r.erreur, std::nullopt);
      total.points += r.points;
      total.sautees += r.sautees;
    }
    EXPECT_EQ(total.points, 1);
    // One line counts once, however many reads it was spread over.
    EXPECT_EQ(total.sautees, 1);
    EXPECT_EQ(essai::colonne(base, "SELECT id FROM clients ORDER BY id"), (std::vector<Json>{"c1", "c2"}));
    EXPECT_EQ(base.etat().position, "p2");
    // The count is also stored in the database, beyond the value returned by recevoir. Here
    // compter reads that stored number itself, not a number of rows.
    EXPECT_EQ(essai::compter(base, "SELECT valeur FROM moteur WHERE cle = 'lignes_sautees'"), 1);
  }
}

// The cut falls 8 bytes before the end, so the row of c1 is complete and waiting while that of c2
// is unfinished.
TEST_F(Synchronisation, AStreamCutBeforeItsCheckpointLeavesNothingAndTheNextOneResumes) {
  const std::string lot = ligne("clients", "c1", {{"nom", "Kaloum"}}) + ligne("clients", "c2", {{"nom", "Matoto"}});
  EXPECT_EQ(recevoir(lot.substr(0, lot.size() - 8)).erreur, std::nullopt);
  // Must drop both the waiting row and the unfinished text. A kept fragment would be glued to the
  // first line of the next stream and make it unreadable, and a kept row would raise the count
  // below from 2 to 3.
  base.commencerDescente();
  EXPECT_EQ(compter(base, "SELECT count(*) FROM clients"), 0);

  const Reception reprise = recevoir(lot + point("p1", 0));
  EXPECT_EQ(reprise.changements, 2);
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum", "telephone": null},
                                       {"id": "c2", "nom": "Matoto", "telephone": null}])"));
}

// Follows one download over two streams. The row of c2 that comes after the step is complete but
// not yet applied, so the break discards it and the second stream sends it again with its full
// name.
TEST_F(Synchronisation, AStepAppliesWhatCameAndIsWhereABrokenStreamResumesItsScreensWaitingForTheCheckpoint) {
  const Reception premiere = recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}}) + etape("p1") +
                                      ligne("clients", "c2", {{"nom", "Mat"}}));
  EXPECT_EQ(premiere.etapes, 1);
  EXPECT_EQ(premiere.points, 0);
  EXPECT_EQ(premiere.changements, 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM clients"), 1);
  EXPECT_EQ(base.etat().position, "p1");
  // Not in step with the server yet: no first download done, no moment in step, screens not told.
  EXPECT_FALSE(base.etat().premiereDescenteFaite);
  EXPECT_EQ(base.etat().aJourLe, std::nullopt);
  EXPECT_TRUE(base.tablesChangees().empty());

  // The stream breaks: what the step applied stays, the screens hear of it, the next stream resumes after it.
  base.commencerDescente();
  // Asking for the changed tables also empties the set: the same question after the next step
  // gives nothing, although clients was reported here.
  EXPECT_TRUE(base.tablesChangees().contains("clients"));
  recevoir(ligne("clients", "c2", {{"nom", "Matoto"}}) + etape("p2"));
  EXPECT_TRUE(base.tablesChangees().empty());
  recevoir(ligne("clients", "c3", {{"nom", "Dixinn"}}) + point("p3", 0));
  EXPECT_TRUE(base.tablesChangees().contains("clients"));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM clients"), 3);
  EXPECT_TRUE(base.etat().premiereDescenteFaite);
}

// Rows arrive by two steps and one checkpoint, and the index is absent until the checkpoint. A
// bulk load goes faster when it does not have to update an index at each insertion.
TEST_F(Synchronisation, AFirstDownloadBuildsItsLookupIndexesAtItsCheckpointFromTheRowsItsStepsLoaded) {
  // Counts the index by name, giving 0 or 1, so its presence can be checked without running a
  // lookup.
  const std::string indexDesBons =
      "SELECT count(*) FROM pragma_index_list('bons_livraison') WHERE name = 'bons_livraison_sommier'";
  const std::string parSommier = "SELECT id FROM bons_livraison WHERE sommier_id = 's2'";
  recevoir(ligne("bons_livraison", "b1", {{"sommier_id", "s1"}}) + etape("p1"));
  EXPECT_EQ(compter(base, indexDesBons), 0);
  recevoir(ligne("bons_livraison", "b2", {{"sommier_id", "s2"}}) + etape("p2"));
  EXPECT_EQ(compter(base, indexDesBons), 0);
  recevoir(ligne("bons_livraison", "b3", {{"sommier_id", "s2"}}) + point("p3", 0));
  EXPECT_EQ(compter(base, indexDesBons), 1);
  // b2 was loaded before the index existed and b3 came with the checkpoint; finding both shows
  // that the index covers the earlier rows too.
  EXPECT_EQ(essai::colonne(base, parSommier), (std::vector<Json>{"b2", "b3"}));
  // A correct result could also come from a full scan, so the plan is searched for the index name.
  const Json plan = base.lire("EXPLAIN QUERY PLAN " + parSommier, nullptr);
  EXPECT_NE(plan.dump().find("bons_livraison_sommier"), std::string::npos) << plan.dump();

  // Once in step with the server, a later stream's steps keep them.
  recevoir(ligne("bons_livraison", "b4", {{"sommier_id", "s2"}}) + etape("p4"));
  EXPECT_EQ(compter(base, indexDesBons), 1);

  // A first download cut before its checkpoint: the next open finds them again.
  const std::string autre = essai::fichierDEssai("coupee");
  Base coupee(autre, essai::rejouerPourEssai);
  coupee.commencerDescente();
  coupee.recevoir(ligne("bons_livraison", "b1", {{"sommier_id", "s1"}}) + etape("p1"), MAINTENANT);
  EXPECT_EQ(compter(coupee, indexDesBons), 0);
  // Opens the same file a second time, with no checkpoint received: opening alone has to put the
  // index back.
  Base rouverte(autre, essai::rejouerPourEssai);
  EXPECT_EQ(compter(rouverte, indexDesBons), 1);
}

// The server's row for c1 already holds the phone 664 when the step comes, but lot 1 is still
// pending, so the screen keeps the device's row with a null phone.
TEST_F(Synchronisation, AStepKeepsAPendingChangeShownUntilTheCheckpointDecidesIt) {
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}}) + point("p1", 0));
  ASSERT_EQ(ecrire({patch("clients", "c1", {{"nom", "Kaloum Pétrole"}})}), 1);
  // The lot's effect comes before the step, its decision only with the checkpoint.
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum Pétrole"}, {"telephone", "664"}}) + etape("p2"));
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum Pétrole", "telephone": null}])"));
  // Brings no row at all. Settling lot 1 is enough to show the 664, so the step must have kept the
  // server's row aside.
  recevoir(point("p3", 1));
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum Pétrole", "telephone": "664"}])"));
}

// The pending change touches nom only, yet the whole server row is held back: telephone stays 622,
// not 664, until lot 1 is decided. Rows are not merged column by column.
TEST_F(Synchronisation, KeepsAPendingChangeShownWhileTheServersRowArrives) {
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}, {"telephone", "622"}}) + point("p1", 0));
  ASSERT_EQ(ecrire({patch("clients", "c1", {{"nom", "Kaloum Pétrole"}})}), 1);

  // Another device changed the phone; this device's lot is not decided yet.
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}, {"telephone", "664"}}) + point("p2", 0));
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum Pétrole", "telephone": "622"}])"));

  // The server accepted the lot: its row carries both changes.
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum Pétrole"}, {"telephone", "664"}}) + point("p3", 1));
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum Pétrole", "telephone": "664"}])"));
  // The server's version of a row is set aside while a local lot covers it, and must be cleared
  // once no lot does.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM copies_serveur"), 0);
}

// The stream brings no row for c1 or c2, so the device undoes the changes from what it kept
// itself. c2 was created by lot 1 and disappears, c1 gets back the name it had before lot 2, and
// c3 stays because lot 3 is above the decided number 2.
TEST_F(Synchronisation, UndoesWhatTheServerRefusedRowByRow) {
  recevoir(ligne("clients", "c1", {{"nom", "Kaloum"}}) + point("p1", 0));
  ASSERT_EQ(ecrire({put("clients", "c2", {{"nom", "Matoto"}})}), 1);
  ASSERT_EQ(ecrire({patch("clients", "c1", {{"nom", "Kaloum SA"}})}), 2);
  ASSERT_EQ(ecrire({put("clients", "c3", {{"nom", "Kipé"}})}), 3);
  // Empties the set left by the three local writes, so the check at the end sees only what the
  // undo reported.
  base.tablesChangees();

  // Lots 1 and 2 refused, lot 3 not decided yet: the refusals come down, the rows of 1 and 2 go back.
  const Reception reception =
      recevoir(ligne("envois_refuses", "r1", {{"ligne_id", "c2"}, {"code", "x"}}) +
               ligne("envois_refuses", "r2", {{"ligne_id", "c1"}, {"code", "x"}}) + point("p2", 2));
  EXPECT_EQ(reception.erreur, std::nullopt);
  EXPECT_EQ(clients(), Json::parse(R"([{"id": "c1", "nom": "Kaloum", "telephone": null},
                                       {"id": "c3", "nom": "Kipé", "telephone": null}])"));
  EXPECT_EQ(essai::colonne(base, "SELECT ligne_id FROM envois_refuses ORDER BY id"), (std::vector<Json>{"c2", "c1"}));
  EXPECT_TRUE(base.tablesChangees().contains("clients"));
}

// Two lots touch the same row. Deciding lot 1 is not enough to show numero 119, because lot 2
// still covers the row; it appears when the checkpoint reaches 2.
TEST_F(Synchronisation, ShowsTheServersNumberOnceTheLastLotOfTheRowIsDecided) {
  ASSERT_EQ(ecrire({put("bons_commande", "bc1", {{"client_id", "c1"}})}), 1);
  ASSERT_EQ(ecrire({patch("bons_commande", "bc1", {{"telephone", "622"}})}), 2);
  const auto commande = [&] { return base.lire("SELECT numero, telephone FROM bons_commande", nullptr); };

  // Lot 1 accepted and numbered; lot 2 still pending: the row stays as this device wrote it.
  recevoir(ligne("bons_commande", "bc1", {{"client_id", "c1"}, {"numero", 119}}) + point("p1", 1));
  EXPECT_EQ(commande(), Json::parse(R"([{"numero": null, "telephone": "622"}])"));

  recevoir(ligne("bons_commande", "bc1", {{"client_id", "c1"}, {"numero", 119}, {"telephone", "622"}}) +
           point("p2", 2));
  EXPECT_EQ(commande(), Json::parse(R"([{"numero": 119, "telephone": "622"}])"));
  EXPECT_EQ(compter(base, "SELECT count(*) FROM copies_serveur"), 0);
}

// A new database has no lots of its own to count from, so it starts after the checkpoint: 57 gives
// 58. A number of 57 or less would count as already decided before it was even sent.
TEST_F(Synchronisation, AFreshDatabaseNumbersItsLotsAboveTheWriteCheckpoint) {
  recevoir(point("p1", 57));
  EXPECT_EQ(base.etat().dernierLotDecide, 57);
  EXPECT_EQ(ecrire({put("clients", "c1", {{"nom", "Kaloum"}})}), 58);
}

}  // namespace
}  // namespace ambrelune::localdb
