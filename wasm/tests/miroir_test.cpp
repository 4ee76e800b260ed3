// The memory-mirror file system against real SQLite transactions: what it sets aside at each commit,
// and whether a copy built from those commits, as the browser's IndexedDB store builds it, reopens as
// the database.
#include "miroir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Octets = std::array<unsigned char, MIROIR_BLOC>;

// What the browser keeps in IndexedDB: the blocks and the size, one commit applied at a time.
struct Entrepot {
  // Keyed by block index and sparse: an index with no entry stands for a block of zeros, which is
  // also what a restored file holds until a block is copied in.
  std::map<std::uint32_t, Octets> blocs;
  double taille = 0;

  // On an empty queue the assertion records a failure and leaves this function alone; the caller
  // carries on.
  void appliquer() {
    ASSERT_GT(miroir_commits_en_attente(), 0u);
    for (std::uint32_t i = 0; i < miroir_commit_nombre(); ++i) {
      std::memcpy(blocs[miroir_commit_index(i)].data(), miroir_commit_octets(i), MIROIR_BLOC);
    }
    taille = miroir_commit_taille();
    // Rounds the size up to whole blocks and drops everything after them: 20480 bytes keep blocks
    // 0 to 4, 20481 keep 0 to 5. Without this, a copy taken after the file shrank would still hold
    // blocks for which miroir_bloc answers null, and restaurer would copy into null.
    blocs.erase(blocs.lower_bound(static_cast<std::uint32_t>((taille + MIROIR_BLOC - 1) / MIROIR_BLOC)), blocs.end());
    // Must come last, since the bytes copied above stay valid only until the commit is removed.
    miroir_commit_retirer();
  }

  void toutAppliquer() {
    while (miroir_commits_en_attente()) appliquer();
  }

  // Puts the kept copy back under a new name, as a fresh worker does at start.
  void restaurer(const std::string& nom) const {
    ASSERT_EQ(miroir_restaurer(nom.c_str(), taille), SQLITE_OK);
    for (const auto& [index, octets] : blocs) std::memcpy(miroir_bloc(nom.c_str(), index), octets.data(), MIROIR_BLOC);
  }
};

class Base {
 public:
  explicit Base(const std::string& nom) {
    sqlite3* base = nullptr;
    EXPECT_EQ(sqlite3_open_v2(nom.c_str(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, MIROIR_NOM), SQLITE_OK);
    // Taken over even when the open failed, because SQLite can hand back a handle that still has
    // to be closed.
    base_.reset(base);
    // Keeps the rollback journal in SQLite's own memory instead of a second file; ROLLBACK still
    // works. The setting belongs to the connection, so each Base sets it again.
    executer("PRAGMA journal_mode=MEMORY");
  }

  void executer(const std::string& sql) {
    char* erreur = nullptr;
    EXPECT_EQ(sqlite3_exec(base_.get(), sql.c_str(), nullptr, nullptr, &erreur), SQLITE_OK) << sql << ": " << (erreur ? erreur : "");
    sqlite3_free(erreur);
  }

  // Gives the first column of the first row as text, or an empty string when there is no row or
  // the value is NULL. The text is copied before the statement is finalized, which frees SQLite's
  // own buffer.
  std::string valeur(const std::string& sql) {
    sqlite3_stmt* requete = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(base_.get(), sql.c_str(), -1, &requete, nullptr), SQLITE_OK) << sql;
    std::string texte;
    if (sqlite3_step(requete) == SQLITE_ROW && sqlite3_column_text(requete, 0)) {
      texte = reinterpret_cast<const char*>(sqlite3_column_text(requete, 0));
    }
    sqlite3_finalize(requete);
    return texte;
  }

  // What the rows say, in one line: compared before and after a round trip through the store.
  std::string empreinte() { return valeur("SELECT count(*) || ':' || coalesce(sum(length(v)), 0) || ':' || coalesce(max(n), 0) FROM t"); }

  double tailleDuFichier() {
    return std::stod(valeur("PRAGMA page_count")) * std::stod(valeur("PRAGMA page_size"));
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> base_{nullptr, &sqlite3_close};
};

class Miroir : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered without becoming the default, so Base names it when opening. This runs before
    // each test, so registering again must also succeed.
    ASSERT_EQ(miroir_enregistrer(0), SQLITE_OK);
    static int compteur = 0;
    nom_ = "essai-" + std::to_string(++compteur) + ".db";
  }
  // The queue is shared by all files and outlives a test. One that ends with a commit waiting, as
  // the test of missed commits does, would otherwise throw off the next test's counts.
  void TearDown() override {
    while (miroir_commits_en_attente()) miroir_commit_retirer();
  }

  // A fresh name for the copy restored from the store.
  std::string copie() { return nom_ + "-copie-" + std::to_string(++copies_); }

  // The store, put back under a fresh name, is a sound database holding these rows.
  void attendreLaCopie(const Entrepot& entrepot, const std::string& empreinte, const char* cas) {
    const std::string nom = copie();
    // The file has to be put back before Base opens it, as restoring an open file is refused.
    entrepot.restaurer(nom);
    Base restauree(nom);
    EXPECT_EQ(restauree.valeur("PRAGMA integrity_check"), "ok") << cas;
    // The fingerprint compares row count, total length and highest n, not the bytes of v; the
    // integrity check covers the structure. Both only read, so checking a copy adds no commit to
    // the queue.
    EXPECT_EQ(restauree.empreinte(), empreinte) << cas;
  }

  std::string nom_;
  int copies_ = 0;
};

constexpr const char* TABLE = "CREATE TABLE t(n INTEGER PRIMARY KEY, v BLOB)";

// Inserts rows depuis to depuis + nombre - 1 in one statement: inserer(501, 500, 50) gives n from
// 501 to 1000. The first row is produced before the bound is tested, so nombre must be at least 1.
std::string inserer(int depuis, int nombre, int longueur) {
  return "WITH RECURSIVE s(i) AS (SELECT " + std::to_string(depuis) + " UNION ALL SELECT i + 1 FROM s WHERE i < " +
         std::to_string(depuis + nombre - 1) + ") INSERT INTO t SELECT i, randomblob(" + std::to_string(longueur) +
         ") FROM s";
}

TEST_F(Miroir, EachCommitSetsAsideTheBlocksItChangedAndTheFileSize) {
  Base base(nom_);
  base.executer(TABLE);
  base.executer(inserer(1, 200, 300));
  ASSERT_EQ(miroir_commits_en_attente(), 2u);
  // Drops the commit of CREATE TABLE, so that the next lines read the insert's: 200 blobs of 300
  // bytes make 60000 bytes, which need more than 14 blocks.
  miroir_commit_retirer();
  EXPECT_EQ(miroir_commit_taille(), base.tailleDuFichier());
  EXPECT_GT(miroir_commit_nombre(), 10u);
  miroir_commit_retirer();

  base.executer("UPDATE t SET v = x'00' WHERE n = 100");
  ASSERT_EQ(miroir_commits_en_attente(), 1u);
  // The page holding the row changes, and so does page 1, whose change counter moves with each
  // writing transaction; the limit leaves one block to spare.
  EXPECT_LE(miroir_commit_nombre(), 3u) << "an update of one row does not set aside the whole file";
  EXPECT_EQ(miroir_commit_taille(), base.tailleDuFichier());
}

TEST_F(Miroir, ATransactionIsOneCommitHoweverManyPagesItWrites) {
  struct Cas {
    const char* nom;
    const char* sql;
    std::uint32_t commits;
  };
  // The cases run in order on the same table, each starting from the rows the one before left.
  const Cas cas[] = {
      {"a transaction larger than the page cache", "BEGIN; INSERT INTO t SELECT n + 10000, v FROM t; COMMIT", 1},
      {"a statement outside any transaction", "DELETE FROM t WHERE n % 2 = 0", 1},
      {"a read", "SELECT count(*) FROM t", 0},
      {"a transaction that changes nothing", "BEGIN IMMEDIATE; COMMIT", 0},
      {"a rolled-back transaction, even once its pages spilled to the file",
       "BEGIN; INSERT INTO t SELECT n + 20000, v FROM t; ROLLBACK", 0},
  };
  Base base(nom_);
  // With room for only about ten pages, SQLite writes changed pages to the file before the commit.
  // Those early writes must not count as commits, nor reach the store after a rollback.
  base.executer("PRAGMA cache_size = 10");
  base.executer(TABLE);
  base.executer(inserer(1, 2000, 500));
  Entrepot entrepot;
  entrepot.toutAppliquer();
  for (const Cas& c : cas) {
    base.executer(c.sql);
    EXPECT_EQ(miroir_commits_en_attente(), c.commits) << c.nom;
    entrepot.toutAppliquer();
    attendreLaCopie(entrepot, base.empreinte(), c.nom);
  }
}

TEST_F(Miroir, TheStoreRebuiltFromEveryCommitReopensAsTheDatabase) {
  struct Cas {
    const char* nom;
    std::vector<std::string> sql;
  };
  const Cas cas[] = {
      {"growing", {TABLE, inserer(1, 500, 700), inserer(501, 500, 50)}},
      {"rows deleted then a vacuum shrinking the file",
       {TABLE, inserer(1, 2000, 400), "DELETE FROM t WHERE n > 100", "VACUUM"}},
      {"growing again after a vacuum", {TABLE, inserer(1, 2000, 400), "DELETE FROM t", "VACUUM", inserer(1, 10, 10)}},
      {"rows larger than a block", {TABLE, inserer(1, 20, 20000), "UPDATE t SET v = randomblob(9000) WHERE n < 5"}},
  };
  for (const Cas& c : cas) {
    // Gives each case its own file; under the same name, CREATE TABLE would meet the table of the
    // case before.
    nom_ += "+";
    Base base(nom_);
    Entrepot entrepot;
    // All the statements run before anything is stored, so several commits wait together and each
    // has to keep its own blocks and size, even when a later VACUUM shrinks the file.
    for (const std::string& sql : c.sql) base.executer(sql);
    entrepot.toutAppliquer();
    EXPECT_EQ(entrepot.taille, base.tailleDuFichier()) << c.nom;
    attendreLaCopie(entrepot, base.empreinte(), c.nom);
  }
}

TEST_F(Miroir, AStoreThatMissedTheLastCommitsReopensAsOfTheLastCommitItApplied) {
  Base base(nom_);
  base.executer("PRAGMA cache_size = 10");
  base.executer(TABLE);
  base.executer(inserer(1, 300, 500));
  Entrepot entrepot;
  entrepot.toutAppliquer();
  const std::string avant = base.empreinte();
  // Two more commits are made before the first of them is stored: the first keeps its own bytes.
  base.executer("UPDATE t SET v = randomblob(600) WHERE n % 3 = 0");
  // Taken before the second commit changes the same rows. The fingerprint goes from 300:150000:300
  // to 300:160000:300, as 100 of the rows grow from 500 to 600 bytes; the second commit would make
  // it 800:490000:800.
  const std::string apresLePremier = base.empreinte();
  base.executer("BEGIN; UPDATE t SET v = randomblob(800); " + inserer(301, 500, 500) + "; COMMIT");
  ASSERT_EQ(miroir_commits_en_attente(), 2u);

  attendreLaCopie(entrepot, avant, "none of the two stored");
  entrepot.appliquer();
  attendreLaCopie(entrepot, apresLePremier, "the first one stored");
}

// At the level of the file itself: a truncation followed by a write further on, in one commit.
TEST_F(Miroir, BlocksDroppedByATruncationAreStoredAsZerosWhenTheFileGrowsAgainInTheSameCommit) {
  sqlite3_vfs* systeme = sqlite3_vfs_find(MIROIR_NOM);
  // SQLite normally provides these szOsFile bytes for the file system to build its file object in;
  // here the test does, so the buffer must outlive xClose.
  std::vector<char> place(static_cast<std::size_t>(systeme->szOsFile));
  auto* fichier = reinterpret_cast<sqlite3_file*>(place.data());
  ASSERT_EQ(systeme->xOpen(systeme, nom_.c_str(), fichier, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
  Octets plein;
  plein.fill(0xAB);
  for (int i = 0; i < 10; ++i) fichier->pMethods->xWrite(fichier, plein.data(), MIROIR_BLOC, sqlite3_int64{i} * MIROIR_BLOC);
  // The signal SQLite sends when a transaction commits, sent by hand here to close the commit.
  fichier->pMethods->xFileControl(fichier, SQLITE_FCNTL_COMMIT_PHASETWO, nullptr);
  Entrepot entrepot;
  entrepot.toutAppliquer();

  // Leaves blocks 0 to 4; the write to block 7 then makes the file 8 blocks long, with a gap at 5
  // and 6. The store still holds 0xAB there and its own trimming removes only 8 and 9, so the
  // commit has to carry 5 and 6 as zeros.
  fichier->pMethods->xTruncate(fichier, 5 * MIROIR_BLOC);
  fichier->pMethods->xWrite(fichier, plein.data(), MIROIR_BLOC, 7 * MIROIR_BLOC);
  fichier->pMethods->xFileControl(fichier, SQLITE_FCNTL_COMMIT_PHASETWO, nullptr);
  entrepot.toutAppliquer();
  fichier->pMethods->xClose(fichier);

  EXPECT_EQ(entrepot.taille, 8 * MIROIR_BLOC);
  for (std::uint32_t i : {5u, 6u}) {
    // Checked before the lookup below, because operator[] would add a missing block filled with
    // zeros and the comparison would pass by itself.
    ASSERT_TRUE(entrepot.blocs.count(i)) << i;
    EXPECT_EQ(entrepot.blocs[i], Octets{}) << i;
  }
  EXPECT_EQ(entrepot.blocs[7], plein);
}

// What the browser folds into larger records while no commit waits: the file's bytes as they are.
TEST_F(Miroir, WhileNoCommitWaitsTheFileReadsAsTheStoredCopy) {
  Base base(nom_);
  Entrepot stocke;
  for (const std::string& sql : {std::string(TABLE), inserer(1, 2000, 400), std::string("DELETE FROM t WHERE n > 100"),
                                 std::string("VACUUM"), inserer(2001, 10, 9000)}) {
    base.executer(sql);
    // Empties the queue first: the file matches the stored copy only while no commit waits.
    stocke.toutAppliquer();
    Entrepot lu;
    lu.taille = miroir_taille(nom_.c_str());
    EXPECT_EQ(lu.taille, stocke.taille) << sql;
    const auto blocs = static_cast<std::uint32_t>(lu.taille / MIROIR_BLOC);
    for (std::uint32_t i = 0; i < blocs; ++i) {
      const unsigned char* octets = miroir_bloc_lu(nom_.c_str(), i);
      if (octets) std::memcpy(lu.blocs[i].data(), octets, MIROIR_BLOC);
      // A null answer leaves the block out of lu, and operator[] then creates it as zeros, so it
      // matches a stored block of zeros.
      EXPECT_EQ(lu.blocs[i], stocke.blocs[i]) << sql << ", block " << i;
    }
    EXPECT_EQ(miroir_bloc_lu(nom_.c_str(), blocs), nullptr) << sql;
    attendreLaCopie(lu, base.empreinte(), sql.c_str());
  }
}

TEST_F(Miroir, RestoringRefusesAnOpenFileAndBlocksBeyondTheSize) {
  // Two blocks make indexes 0 and 1 valid and 2 the first one beyond the size.
  EXPECT_EQ(miroir_restaurer(nom_.c_str(), 2 * MIROIR_BLOC), SQLITE_OK);
  EXPECT_NE(miroir_bloc(nom_.c_str(), 1), nullptr);
  EXPECT_EQ(miroir_bloc(nom_.c_str(), 2), nullptr);
  EXPECT_EQ(miroir_bloc("absent.db", 0), nullptr);
  EXPECT_EQ(miroir_restaurer(nom_.c_str(), -1), SQLITE_MISUSE);
  const std::string ouvert = copie();
  // Stays open to the end of the test, so the refusal below comes from the open file and not from
  // the size, 0 being a valid one.
  Base base(ouvert);
  EXPECT_EQ(miroir_restaurer(ouvert.c_str(), 0), SQLITE_BUSY);
}

}  // namespace
