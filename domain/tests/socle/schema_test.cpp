#include "socle/schema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "socle/catalogue.h"

namespace ambrelune::socle {
namespace {

// A fresh in-memory SQLite database with a schema applied.
class Base {
 public:
  explicit Base(const std::vector<std::string>& instructions) {
    sqlite3* base = nullptr;
    EXPECT_EQ(sqlite3_open(":memory:", &base), SQLITE_OK);
    base_.reset(base);
    for (const std::string& sql : instructions) EXPECT_TRUE(executer(sql)) << sql << "\n" << sqlite3_errmsg(base);
  }

  bool executer(const std::string& sql) { return sqlite3_exec(base_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

  std::vector<std::vector<std::string>> lire(const std::string& sql) {
    sqlite3_stmt* requete = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(base_.get(), sql.c_str(), -1, &requete, nullptr), SQLITE_OK) << sql;
    std::vector<std::vector<std::string>> lignes;
    while (sqlite3_step(requete) == SQLITE_ROW) {
      std::vector<std::string>& ligne = lignes.emplace_back();
      for (int i = 0; i < sqlite3_column_count(requete); ++i) {
        const auto* texte = sqlite3_column_text(requete, i);
        ligne.emplace_back(texte ? reinterpret_cast<const char*>(texte) : "");
      }
    }
    sqlite3_finalize(requete);
    return lignes;
  }

  // (name, type as SQLite reads it, not null) of each column, in order.
  std::vector<std::vector<std::string>> colonnes(std::string_view table) {
    return lire("SELECT name, type, \"notnull\" FROM pragma_table_info('" + std::string(table) + "') ORDER BY cid");
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> base_{nullptr, &sqlite3_close};
};

std::set<std::string> premiereColonne(const std::vector<std::vector<std::string>>& lignes) {
  std::set<std::string> valeurs;
  for (const auto& ligne : lignes) valeurs.insert(ligne.at(0));
  return valeurs;
}

TEST(SchemaLocal, CreatesExactlyTheCatalogueTablesAndTheirIndexes) {
  Base base(schemaLocal());
  std::set<std::string> attendues;
  for (const auto& t : CATALOGUE) attendues.insert(std::string(t.nom));
  EXPECT_EQ(premiereColonne(base.lire("SELECT name FROM sqlite_schema WHERE type = 'table'")), attendues);

  std::map<std::string, std::string> index;
  for (const auto& ligne : base.lire("SELECT i.name, i.tbl_name, group_concat(c.name, ',') FROM sqlite_schema i, "
                                     "pragma_index_info(i.name) c WHERE i.type = 'index' AND i.sql IS NOT NULL "
                                     "GROUP BY i.name ORDER BY i.name")) {
    index[ligne.at(0)] = ligne.at(1) + "(" + ligne.at(2) + ")";
  }
  EXPECT_EQ(index, (std::map<std::string, std::string>{
                       {"bons_commande_numero", "bons_commande(numero)"},
                       {"bons_livraison_commande", "bons_livraison(bon_commande_id)"},
                       {"bons_livraison_numero", "bons_livraison(annee,numero)"},
                       {"bons_livraison_par_numero", "bons_livraison(numero)"},
                       {"bons_livraison_sommier", "bons_livraison(sommier_id)"},
                       {"destinations_depot", "destinations(depot_id)"},
                       {"envois_refuses_ouverts", "envois_refuses(corrige_le)"},
                       {"corrections_sommier_sommier", "corrections_sommier(sommier_id)"},
                       {"lignes_facture_client_bon", "lignes_facture_client(bon_livraison_id)"},
                       {"lignes_facture_transporteur_bon", "lignes_facture_transporteur(bon_livraison_id)"},
                       {"sommiers_dossier", "sommiers(dossier_id)"},
                       {"sommiers_reception", "sommiers(reception_id)"},
                   }));
}

TEST(SchemaLocal, TypesEveryColumnInCatalogueOrderWithoutNotNull) {
  Base base(schemaLocal());
  for (const auto& t : CATALOGUE) {
    std::vector<std::vector<std::string>> attendu{{"id", "TEXT", "1"}};
    for (const auto& c : t.colonnes) {
      const std::string type = c.type == TypeLocal::text ? "TEXT" : c.type == TypeLocal::integer ? "INTEGER" : "REAL";
      attendu.push_back({std::string(c.nom), type, "0"});
    }
    EXPECT_EQ(base.colonnes(t.nom), attendu) << t.nom;
  }
}

TEST(SchemaLocal, StoresAServerRowMissingAMandatoryColumnButNeverARowWithoutId) {
  Base base(schemaLocal());
  EXPECT_TRUE(base.executer("INSERT INTO reglages_transport (id, abonne_id, retour_en_retard_jours) "
                            "VALUES ('a1', 'a1', NULL)"));
  EXPECT_FALSE(base.executer("INSERT INTO reglages_transport (id, abonne_id) VALUES (NULL, 'a1')"));
  EXPECT_FALSE(base.executer("INSERT INTO reglages_transport (id, abonne_id) VALUES ('a1', 'a1')"));
}

TEST(SchemaLocal, RunsAgainOnAnExistingDatabase) {
  Base base(schemaLocal());
  for (const std::string& sql : schemaLocal()) EXPECT_TRUE(base.executer(sql)) << sql;
}

TEST(SchemaServeur, AddsTheServerColumnsAfterTheCatalogueOnes) {
  Base base(schemaServeur());
  EXPECT_EQ(base.lire("SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL"),
            (std::vector<std::vector<std::string>>{{"12"}}));
  for (const auto& t : CATALOGUE) {
    auto colonnes = base.colonnes(t.nom);
    ASSERT_EQ(colonnes.size(), t.colonnes.size() + 4) << t.nom;
    EXPECT_EQ(std::vector(colonnes.end() - 3, colonnes.end()),
              (std::vector<std::vector<std::string>>{
                  {"recu_le", "TEXT", "0"}, {"modifie_le", "TEXT", "0"}, {"version", "INTEGER", "0"}}))
        << t.nom;
  }
}

TEST(SchemaServeur, SplitsTheCompanyTablesFromTheNationalOnesWithTheirIndexes) {
  Base societe(schemaServeur(Portee::abonne));
  Base nationale(schemaServeur(Portee::nationale));
  const std::string tables = "SELECT name FROM sqlite_schema WHERE type = 'table'";
  const std::string index = "SELECT name FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL";
  EXPECT_EQ(societe.lire(tables).size(), 54U);
  EXPECT_EQ(premiereColonne(nationale.lire(tables)),
            (std::set<std::string>{"produits", "depots", "regimes", "destinations", "structures_prix"}));
  EXPECT_EQ(premiereColonne(nationale.lire(index)), (std::set<std::string>{"destinations_depot"}));
  EXPECT_EQ(societe.lire(index).size(), 11U);
  EXPECT_EQ(societe.colonnes("utilisateurs").back(), (std::vector<std::string>{"version", "INTEGER", "0"}));
}

}  // namespace
}  // namespace ambrelune::socle
