/*
 * Checks how Base tells which tables a query reads and which tables committed writes have changed,
 * and what its read path refuses. tablesLues works from the SQL text alone, while tablesChangees
 * gathers names across writes and empties itself when read. The order of the calls inside a test
 * therefore matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

using Tables = std::set<std::string>;

// GoogleTest builds a new fixture for each test, so no pending table names or rows pass from one
// to another.
class SuiviDesTables : public testing::Test {
 protected:
  Base base{essai::fichierDEssai(), essai::rejouerPourEssai};
};

TEST_F(SuiviDesTables, LearnsTheTablesAQueryReadsFromSqlite) {
  struct Cas {
    const char* sql;
    Tables tables;
  };
  // Aliases resolve to real table names, a subquery's table counts, and the name of a WITH clause
  // (ouverts) does not appear. A query that reads no table gives an empty set.
  const Cas cas[] = {
      {"SELECT * FROM bons_livraison WHERE annee = ? ORDER BY numero DESC LIMIT 50 OFFSET ?", {"bons_livraison"}},
      {"SELECT count(*) FROM clients", {"clients"}},
      {"SELECT b.id, c.nom FROM bons_livraison b JOIN clients c ON c.id = b.client_id", {"bons_livraison", "clients"}},
      {"SELECT id, (SELECT count(*) FROM stations_client s WHERE s.client_id = clients.id) FROM clients",
       {"clients", "stations_client"}},
      {"WITH ouverts AS (SELECT * FROM envois_refuses WHERE corrige_le IS NULL) SELECT count(*) FROM ouverts",
       {"envois_refuses"}},
      {"SELECT f.lot, s.saisi_le FROM file_envois f LEFT JOIN saisies_locales s ON s.lot = CAST(f.lot AS TEXT)",
       {"file_envois", "saisies_locales"}},
      {"SELECT 1", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(base.tablesLues(c.sql), c.tables) << c.sql;
  EXPECT_THROW(base.tablesLues("SELECT * FROM inconnue"), ErreurSqlite);
}

TEST_F(SuiviDesTables, ReportsTheTablesOfEachCommittedTransactionOnce) {
  EXPECT_EQ(base.tablesChangees(), Tables{});
  const auto lot = base.ecrire({essai::put("clients", "c1", {{"nom", "Kaloum"}}),
                                essai::put("stations_client", "s1", {{"nom", "Madina"}})},
                               essai::contexteDEssai())
                       .lot;
  // Two puts report six tables: the two written and four that the engine keeps for itself. The
  // next call finds nothing, because this one emptied the set.
  EXPECT_EQ(base.tablesChangees(),
            (Tables{"clients", "stations_client", "file_envois", "saisies_locales", "moteur", "copies_serveur"}));
  EXPECT_EQ(base.tablesChangees(), Tables{});

  EXPECT_TRUE(base.ecrire({essai::put("clients", "c2", {{"nom", "REFUSÉ"}})}, essai::contexteDEssai()).refus);
  EXPECT_EQ(base.tablesChangees(), Tables{});

  base.terminerLot(*lot);
  // Ending the lot touches the queue and its entries only, so clients is not reported again.
  EXPECT_EQ(base.tablesChangees(), (Tables{"file_envois", "saisies_locales"}));
}

TEST_F(SuiviDesTables, ReadsWithBoundParametersAndNeverWrites) {
  base.ecrire({essai::put("clients", "c1", {{"nom", "Kaloum"}, {"actif", 1}}),
               essai::put("clients", "c2", {{"nom", "Matoto"}, {"actif", 0}})},
              essai::contexteDEssai());
  EXPECT_EQ(base.lire("SELECT id, nom FROM clients WHERE actif = ? AND nom LIKE ?", {1, "K%"}),
            Json::parse(R"([{"id": "c1", "nom": "Kaloum"}])"));
  // The text is bound as one value and compared whole with each name. Spliced into the SQL, its OR
  // would have matched both rows.
  EXPECT_EQ(base.lire("SELECT id FROM clients WHERE nom = ?", {"Kaloum' OR '1'='1"}), Json::array());

  EXPECT_THROW(base.lire("DELETE FROM clients", nullptr), std::invalid_argument);
  EXPECT_THROW(base.lire("SELECT 1; DELETE FROM clients", nullptr), ErreurSqlite);
  EXPECT_THROW(base.lire("SELECT id FROM clients WHERE nom = ?", {{{"objet", 1}}}), std::invalid_argument);
  // Both rows are still there, so neither DELETE above ran, not even the one placed behind a valid
  // SELECT.
  EXPECT_EQ(essai::compter(base, "SELECT count(*) FROM clients"), 2);
}

}  // namespace
}  // namespace ambrelune::localdb
