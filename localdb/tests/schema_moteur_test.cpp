#include "localdb/schema_moteur.h"

#include <gtest/gtest.h>

#include <set>

#include "base_essai.h"
#include "socle/catalogue.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::localdb {
namespace {

std::set<std::string> nomsDe(Base& base, const std::string& sql) {
  std::set<std::string> noms;
  for (const Json& nom : essai::colonne(base, sql)) noms.insert(nom.get<std::string>());
  return noms;
}

TEST(Migration, OpeningAnOlderFileAddsTheNewTablesAndColumnsAndKeepsItsRows) {
  const std::string fichier = essai::fichierDEssai();
  {
    // The enclosing braces end this connection before Base opens the same path, so the migration
    // meets the old schema as a finished file.
    Connexion ancienne(fichier);
    ancienne.executer(
        "CREATE TABLE clients (id text NOT NULL PRIMARY KEY, abonne_id text, nom text);"
        "INSERT INTO clients VALUES ('c1', 'a1', 'Kaloum');"
        "CREATE TABLE bons_livraison (id text NOT NULL PRIMARY KEY, abonne_id text, numero integer);"
        "INSERT INTO bons_livraison VALUES ('b1', 'a1', 37);");
  }
  Base base(fichier, essai::rejouerPourEssai);

  // The comparison is exact, so a leftover table fails as surely as a missing one. SQLite itself
  // creates sqlite_sequence once a table uses AUTOINCREMENT, hence its place here.
  std::set<std::string> attendues{"saisies_locales", "file_envois", "copies_serveur", "moteur", "sqlite_sequence"};
  for (const auto& table : socle::CATALOGUE) attendues.insert(std::string(table.nom));
  EXPECT_EQ(nomsDe(base, "SELECT name FROM sqlite_schema WHERE type = 'table'"), attendues);
  for (const auto& table : socle::CATALOGUE) {
    std::set<std::string> colonnes{"id"};
    for (const auto& colonne : table.colonnes) colonnes.insert(std::string(colonne.nom));
    EXPECT_EQ(nomsDe(base, "SELECT name FROM pragma_table_info('" + std::string(table.nom) + "')"), colonnes)
        << table.nom;
  }
  EXPECT_EQ(base.lecteur().ligne("clients", "c1"),
            socle::ligneDe("clients", {{"id", "c1"}, {"abonne_id", "a1"}, {"nom", "Kaloum"}}));
  // The old table had no annee: the row from before reads null there and keeps its 37.
  EXPECT_EQ(base.lire("SELECT numero, annee FROM bons_livraison", nullptr),
            Json::parse(R"([{"numero": 37, "annee": null}])"));
  EXPECT_TRUE(nomsDe(base, "SELECT name FROM sqlite_schema WHERE type = 'index'").contains("bons_livraison_numero"));
}

TEST(Migration, ReopeningAFileChangesNothing) {
  const std::string fichier = essai::fichierDEssai();
  // Each call builds and destroys its own Base, so the second is a real reopening. Comparing the
  // SQL text also catches a table redefined under the same name.
  const auto schema = [&] {
    Base base(fichier, essai::rejouerPourEssai);
    return essai::colonne(base, "SELECT sql FROM sqlite_schema ORDER BY name");
  };
  const auto premier = schema();
  EXPECT_EQ(schema(), premier);
}

TEST(Migration, GivesEachEntryTimeAVersion4Uuid) {
  Base base(essai::fichierDEssai(), essai::rejouerPourEssai);
  ASSERT_TRUE(base.ecrire({essai::put("clients", "c1", {{"nom", "Kaloum"}})}, essai::contexteDEssai()).lot);
  ASSERT_TRUE(base.ecrire({essai::put("clients", "c2", {{"nom", "Matoto"}})}, essai::contexteDEssai()).lot);
  const auto ids = essai::colonne(base, "SELECT id FROM saisies_locales");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);
  for (const Json& id : ids) {
    const std::string texte = id;
    ASSERT_EQ(texte.size(), 36u) << texte;
    EXPECT_EQ(texte.find_first_not_of("0123456789abcdef-"), std::string::npos) << texte;
    EXPECT_EQ(texte[8], '-');
    // In the 8-4-4-4-12 layout, index 14 opens the third group and holds the version; index 19
    // opens the fourth, where the variant bits 10 leave only 8, 9, a or b.
    EXPECT_EQ(texte[14], '4') << texte;
    EXPECT_NE(std::string("89ab").find(texte[19]), std::string::npos) << texte;
  }
}

}  // namespace
}  // namespace ambrelune::localdb
