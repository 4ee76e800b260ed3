/*
 * Checks how a request is matched to a company, by code and by host name, then how that company's
 * base is opened, written and read. The code and host checks are plain tables of cases. The others
 * set up a registry over a temporary folder, create a company's file by hand and register the
 * company, in that order, before asking for its base.
 */
#include <gtest/gtest.h>

#include "outils.h"
#include "stockage/annuaire.h"
#include "stockage/base_societe.h"

namespace ambrelune::serveur {
namespace {

TEST(Annuaire, ACompanyCodeIsLowerCaseLettersDigitsAndInnerDashes) {
  struct Cas {
    std::string code;
    bool valide;
  };
  // The last two cases hold the length bound: 63 characters pass and 64 do not. An accented letter
  // is refused like a capital.
  const Cas cas[] = {
      {"keroval", true},   {"keroval-carburants", true}, {"k", true},        {"42", true},
      {"", false},         {"-keroval", false},          {"keroval-", false}, {"Keroval", false},
      {"ker oval", false}, {"kér", false},               {"a/b", false},      {"..", false},
      {std::string(63, 'a'), true},                      {std::string(64, 'a'), false},
  };
  for (const Cas& c : cas) EXPECT_EQ(codeDeSocieteValide(c.code), c.valide) << c.code;
}

TEST(Annuaire, TheHostNamesItsCompanyByItsFirstLabel) {
  struct Cas {
    const char* hote;
    std::optional<std::string> code;
  };
  // The port is cut off and the label lowered, so "Keroval.Exemple.gn" gives "keroval". A lone
  // label or an IP address names no company, even with a port.
  const Cas cas[] = {
      {"keroval.localhost:8080", "keroval"},
      {"Keroval.Exemple.gn", "keroval"},
      {"keroval-carburants.ambrelune.gn:443", "keroval-carburants"},
      {"localhost:8080", std::nullopt},
      {"localhost", std::nullopt},
      {"127.0.0.1:8080", std::nullopt},
      {"[::1]:8080", std::nullopt},
      {"", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(codeDansLHote(c.hote), c.code) << c.hote;
}

TEST(Annuaire, OnlyRegisteredCompaniesAreServedAndTheFirstIsTheDefault) {
  DossierTemporaire dossier;
  Annuaire annuaire(dossier.chemin());
  EXPECT_EQ(annuaire.codeParDefaut(), std::nullopt);
  // A file alone, such as one left by an interrupted creation, is not a company.
  Connexion(annuaire.fichierDe("keroval"), Connexion::Mode::creation).executer("CREATE TABLE t (id TEXT)");
  EXPECT_EQ(annuaire.societe("keroval"), nullptr);
  annuaire.inscrire("keroval", "2026-11-09T10:00:00.000Z");
  annuaire.inscrire("sabou", "2026-11-09T10:00:00.000Z");
  EXPECT_NE(annuaire.societe("keroval"), nullptr);
  EXPECT_EQ(annuaire.societe("keroval"), annuaire.societe("keroval"));  // opened once
  EXPECT_EQ(annuaire.codeParDefaut(), "keroval");
  // An ill-formed code gets the same null as an unknown one, not an exception.
  EXPECT_EQ(annuaire.societe("../keroval"), nullptr);
  EXPECT_EQ(annuaire.societe("inconnue"), nullptr);
}

TEST(BaseSociete, AWriteThatThrowsLeavesNothingAndReadsSeeTheNationalFileReadOnly) {
  DossierTemporaire dossier;
  Annuaire annuaire(dossier.chemin());
  {
    // Building the registry already made the national file with its `produits` table, so the row
    // can go in straight away.
    Connexion national(annuaire.fichierNational(), Connexion::Mode::lectureEcriture);
    national.executer("INSERT INTO produits (id) VALUES ('essence')");
  }
  Connexion(annuaire.fichierDe("keroval"), Connexion::Mode::creation).executer("CREATE TABLE t (id TEXT)");
  annuaire.inscrire("keroval", "2026-11-09T10:00:00.000Z");
  BaseSociete& base = *annuaire.societe("keroval");

  // The throw comes after the insert, so the count of 1 read below proves that 'a' was rolled back
  // and that the base still takes writes.
  EXPECT_THROW(base.ecrire([](Connexion& c) {
    c.executer("INSERT INTO t VALUES ('a')");
    throw std::runtime_error("panne");
  }),
               std::runtime_error);
  base.ecrire([](Connexion& c) { c.executer("INSERT INTO t VALUES ('b')"); });
  const auto lignes = base.lire([](Connexion& c) {
    // One statement reads the company's table and the national one, so both must be reachable from
    // the same connection.
    Instruction lecture(c, "SELECT count(*), (SELECT id FROM produits) FROM t");
    lecture.avancer();
    return std::make_pair(lecture.entier(0), *lecture.texte(1));
  });
  EXPECT_EQ(lignes.first, 1);
  EXPECT_EQ(lignes.second, "essence");
  EXPECT_THROW(base.ecrire([](Connexion& c) { c.executer("INSERT INTO produits (id) VALUES ('gasoil')"); }),
               ErreurSqlite);
}

TEST(BaseSociete, TheNationalFileIsFoundWhateverCharactersItsPathHolds) {
  // Left bare in a URI, `?` would start the query, `#` the fragment and `%` an escape, and the
  // path would be cut or misread.
  EXPECT_EQ(uriEnLectureSeule("/d/a b?c#d%e/national.db"), "file:/d/a%20b%3Fc%23d%25e/national.db?mode=ro");
}

}  // namespace
}  // namespace ambrelune::serveur
