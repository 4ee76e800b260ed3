/*
 * Reads rows back from the SQLite base through the reader it hands out, by id or by the value of
 * one column. Values may be anything, but table and column names become part of the SQL text,
 * where they cannot be bound as parameters, so each is checked against a catalogue first. A name
 * that fails the check raises invalid_argument, while a row that is not found is an ordinary empty
 * result.
 */
#include "localdb/lecteur_sqlite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base_essai.h"
#include "socle/lecteur_memoire.h"

namespace ambrelune::localdb {
namespace {

using essai::put;

// Gives each test its own new file with one client and three stations. Station s2 points to a
// client c2 that is never written, which the base accepts.
class LecteurDeLaBase : public testing::Test {
 protected:
  void SetUp() override {
    // A refused write returns no lot. A fatal failure in SetUp also keeps the test body from
    // running on an empty base.
    ASSERT_TRUE(
        base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}, {"actif", 1}}),
                     put("stations_client", "s1", {{"client_id", "c1"}, {"nom", "Madina"}, {"remise_essence", 1500}}),
                     put("stations_client", "s2", {{"client_id", "c2"}, {"nom", "Kipé"}, {"remise_essence", 0}}),
                     put("stations_client", "s3", {{"client_id", "c1"}, {"nom", "Ratoma"}, {"remise_essence", 0}})},
                    essai::contexteDEssai())
            .lot);
  }

  std::vector<std::string> ids(const std::vector<socle::Ligne>& lignes) {
    std::vector<std::string> ids;
    for (const auto& ligne : lignes) ids.push_back(ligne["id"]);
    return ids;
  }

  Base base{essai::fichierDEssai(), essai::rejouerPourEssai};
};

TEST_F(LecteurDeLaBase, ReadsARowInTheShapeOfTheInMemoryReader) {
  EXPECT_EQ(base.lecteur().ligne("stations_client", "s1"),
            socle::ligneDe("stations_client",
                           {{"id", "s1"}, {"client_id", "c1"}, {"nom", "Madina"}, {"remise_essence", 1500}}));
  EXPECT_EQ(base.lecteur().ligne("stations_client", "s9"), std::nullopt);
}

TEST_F(LecteurDeLaBase, FindsRowsByAColumnValue) {
  struct Cas {
    const char* nom;
    const char* colonne;
    Json valeur;
    std::vector<std::string> ids;
  };
  const Cas cas[] = {
      {"by a text", "client_id", "c1", {"s1", "s3"}},
      {"by a number", "remise_essence", 0, {"s2", "s3"}},
      {"by the id", "id", "s2", {"s2"}},
      {"null matches nothing", "client_id", nullptr, {}},
      {"a value no row has", "client_id", "c7", {}},
  };
  for (const Cas& c : cas) {
    auto trouvees = ids(base.lecteur().lignes("stations_client", c.colonne, c.valeur));
    // The rows are compared without regard to the order in which they were returned, so the
    // expected ids are listed sorted.
    std::sort(trouvees.begin(), trouvees.end());
    EXPECT_EQ(trouvees, c.ids) << c.nom;
  }
}

TEST_F(LecteurDeLaBase, RefusesANameOutsideTheCatalogue) {
  struct Cas {
    const char* table;
    const char* colonne;  // null: read by id
    const char* nom;
  };
  // Case counts, though SQLite itself ignores it in names. A column must belong to the table asked
  // for: remise_essence exists, but on stations_client. The engine's own saisies_locales is
  // refused like a table that does not exist.
  const Cas cas[] = {
      {"clients\" WHERE 1 --", nullptr, "clients\" WHERE 1 --"},
      {"Clients", nullptr, "Clients"},
      {"", nullptr, ""},
      {"saisies_locales", nullptr, "saisies_locales"},
      {"sqlite_schema", nullptr, "sqlite_schema"},
      {"clients", "nom = nom OR 1", "nom = nom OR 1"},
      {"clients", "remise_essence", "remise_essence"},
      {"clients", "Nom", "Nom"},
  };
  for (const Cas& c : cas) {
    try {
      if (c.colonne) {
        base.lecteur().lignes(c.table, c.colonne, "x");
      } else {
        base.lecteur().ligne(c.table, "c1");
      }
      ADD_FAILURE() << c.nom;
    } catch (const std::invalid_argument& e) {
      // The message carries the name at fault: the column when the table is good, otherwise the
      // table.
      EXPECT_EQ(e.what(), "Nom invalide : " + std::string(c.nom));
    }
  }
}

}  // namespace
}  // namespace ambrelune::localdb
