/*
 * Checks that space freed inside the database file is given back in small steps without losing a
 * row. Closing sent lots deletes their copies of the data and leaves free pages behind;
 * recupererDesPagesLibres then does one step per call and returns false once too little is left to
 * be worth it. The tests put that limit at a tenth of the file's pages.
 */
#include "localdb/pages_libres.h"

#include <gtest/gtest.h>


#include "base_essai.h"
#include "sqlite/connexion.h"

namespace ambrelune::localdb {
namespace {

using essai::put;

// With names of 3000 bytes this makes about 6 MB of rows, and as much again in the queue while the
// lot is pending.
constexpr int CLIENTS = 2000;

std::int64_t pragma(Base& base, const std::string& nom) { return essai::compter(base, "PRAGMA " + nom); }

// An older file: no auto-vacuum mode, and pages freed before the engine ever opened it.
void creerUnFichierAncien(const std::string& fichier) {
  sqlite::Connexion connexion(fichier);
  // The mode is set before the first table because SQLite fixes it when the database is created;
  // later, leaving NONE takes a full VACUUM.
  connexion.executer("PRAGMA auto_vacuum = NONE; CREATE TABLE ancienne (v BLOB)");
  connexion.executer("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                     "INSERT INTO ancienne SELECT zeroblob(3000) FROM n");
  // Without auto-vacuum the file does not shrink: the dropped table's pages go to the free list.
  connexion.executer("DROP TABLE ancienne");
}

TEST(PagesLibres, AreGivenBackStepByStepAndEveryRowIsThereAfterAReopen) {
  struct Cas {
    const char* nom;
    bool fichierAncien;
  };
  for (const Cas& cas : {Cas{"a file the engine created", false}, Cas{"an older file without the mode", true}}) {
    const std::string fichier = essai::fichierDEssai(cas.fichierAncien ? "ancien" : "neuf");
    if (cas.fichierAncien) creerUnFichierAncien(fichier);
    {
      Base base(fichier, essai::rejouerPourEssai);
      std::vector<socle::Ecriture> lot;
      for (int i = 0; i < CLIENTS; ++i) lot.push_back(put("clients", "c" + std::to_string(i), {{"nom", std::string(3000, 'k')}}));
      ASSERT_TRUE(base.ecrire(lot, essai::contexteDEssai()).lot) << cas.nom;
      // Rewriting c0 with a short name gives one row to recognise after the reopen, and is why the
      // count of long names is CLIENTS - 1.
      base.ecrire({put("clients", "c0", {{"nom", "Kaloum"}})}, essai::contexteDEssai());
      while (auto pret = base.prochainLot()) base.terminerLot(pret->lot);
      ASSERT_GT(pragma(base, "freelist_count") * 10, pragma(base, "page_count")) << cas.nom;

      int pas = 0;
      while (base.recupererDesPagesLibres()) ++pas;
      EXPECT_GE(pas, 1) << cas.nom;
      // At most one page in ten may stay free: 100 out of 1000 passes, 101 does not.
      EXPECT_LE(pragma(base, "freelist_count") * 10, pragma(base, "page_count")) << cas.nom;
      EXPECT_EQ(pragma(base, "auto_vacuum"), 2) << cas.nom << ": incremental from now on";
      EXPECT_FALSE(base.recupererDesPagesLibres()) << cas.nom << ": nothing left worth a step";
    }
    Base rouverte(fichier, essai::rejouerPourEssai);
    EXPECT_EQ(essai::colonne(rouverte, "PRAGMA integrity_check"), std::vector<Json>{"ok"}) << cas.nom;
    EXPECT_EQ(essai::compter(rouverte, "SELECT count(*) FROM clients"), CLIENTS) << cas.nom;
    EXPECT_EQ(essai::colonne(rouverte, "SELECT nom FROM clients WHERE id = 'c0'"), std::vector<Json>{"Kaloum"}) << cas.nom;
    EXPECT_EQ(essai::compter(rouverte, "SELECT count(*) FROM clients WHERE length(nom) = 3000"), CLIENTS - 1) << cas.nom;
    EXPECT_EQ(rouverte.prochainLot(), std::nullopt) << cas.nom;
  }
}

TEST(PagesLibres, AFewFreePagesAreLeftForTheNextRows) {
  Base base(essai::fichierDEssai(), essai::rejouerPourEssai);
  // One long name spills over several pages, so closing its lot frees a few, but too few for a
  // step.
  base.ecrire({put("clients", "c1", {{"nom", std::string(20000, 'k')}})}, essai::contexteDEssai());
  base.terminerLot(1);
  EXPECT_GT(pragma(base, "freelist_count"), 0);
  EXPECT_FALSE(base.recupererDesPagesLibres());
}

}  // namespace
}  // namespace ambrelune::localdb
