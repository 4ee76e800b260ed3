/*
 * Pins down the catalogue of synchronised tables: how many there are, their order, scope, module,
 * who may write them, and their columns. The tests read the same CATALOGUE, either by walking it
 * or through tableDuCatalogue and tableConnue. Totals and exact sets are written out by hand, so a
 * table or column added to the catalogue must be entered here too. Several tests complete one
 * another: the counts say how many, the sets say which ones.
 */
#include "socle/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace ambrelune::socle {
namespace {

// Takes the condition as a generic callable, so each count is one lambda over a table.
std::size_t combien(auto&& condition) { return std::count_if(CATALOGUE.begin(), CATALOGUE.end(), condition); }

TEST(Catalogue, CountsTablesByScopeModuleAndDeviceWriting) {
  struct Cas {
    const char* nom;
    std::size_t attendu;
    std::size_t obtenu;
  };
  // The counts are taken while this array is built. They cross-check: 54 + 5 by scope and 17 + 25
  // + 17 + 0 by module both make 59. A new table therefore moves its scope, its module and the
  // size checked below.
  const Cas cas[] = {
      {"company tables", 54, combien([](const auto& t) { return t.portee == Portee::abonne; })},
      {"national tables", 5, combien([](const auto& t) { return t.portee == Portee::nationale; })},
      {"writable from a device", 50, combien([](const auto& t) { return t.ecritureAppareil; })},
      {"socle", 17, combien([](const auto& t) { return t.module == Module::socle; })},
      {"marketeur", 25, combien([](const auto& t) { return t.module == Module::marketeur; })},
      {"transport", 17, combien([](const auto& t) { return t.module == Module::transport; })},
      {"station", 0, combien([](const auto& t) { return t.module == Module::station; })},
  };
  EXPECT_EQ(CATALOGUE.size(), 59u);
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

TEST(Catalogue, KeepsTheTablesInCatalogueOrder) {
  struct Cas {
    std::size_t rang;
    const char* table;
    Module module;
  };
  // The ranks sit where a run of one module starts or ends. Socle holds 0 to 14 and 19 to 20,
  // which makes 17; marketeur 15 to 18 and 21 to 41, which makes 25; transport 42 to 58, which
  // makes 17. Inserting a table shifts the ranks after it.
  const Cas cas[] = {
      {0, "abonnes", Module::socle},           {14, "structures_prix_abonne", Module::socle},
      {15, "apporteurs", Module::marketeur},   {18, "transporteurs", Module::marketeur},
      {19, "chauffeurs", Module::socle},       {20, "camions", Module::socle},
      {21, "receptions", Module::marketeur},   {28, "bons_livraison", Module::marketeur},
      {41, "paiements_apporteur", Module::marketeur}, {42, "marketeurs_clients", Module::transport},
      {49, "voyages", Module::transport},      {58, "reglages_transport", Module::transport},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(CATALOGUE[c.rang].nom, c.table) << c.rang;
    EXPECT_EQ(CATALOGUE[c.rang].module, c.module) << c.table;
  }
}

TEST(Catalogue, OnlyTheServerWritesAccountsDevicesTheJournalAndNationalData) {
  std::set<std::string> serveurSeul;
  for (const auto& t : CATALOGUE) {
    if (!t.ecritureAppareil) serveurSeul.insert(std::string(t.nom));
  }
  // Comparing whole sets fails in both directions, on a table wrongly opened to devices and on one
  // wrongly closed. These nine and the 50 writable tables make the 59.
  EXPECT_EQ(serveurSeul, (std::set<std::string>{"abonnes", "utilisateurs", "appareils", "journal_gestes", "produits",
                                                 "depots", "regimes", "destinations", "structures_prix"}));
}

TEST(Catalogue, EveryCompanyTableButAbonnesStartsWithItsMandatoryCompany) {
  for (const auto& t : CATALOGUE) {
    const Colonne* abonne = t.colonne("abonne_id");
    // National rows belong to no company, and abonnes has no column pointing to itself, so
    // abonne_id must be absent from both.
    if (t.portee == Portee::nationale || t.nom == "abonnes") {
      EXPECT_EQ(abonne, nullptr) << t.nom;
      continue;
    }
    // ASSERT and not EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(abonne, nullptr) << t.nom;
    // Compares addresses, which requires colonne() to return a pointer into colonnes and not to a
    // copy. Being the front element proves that the company comes first.
    EXPECT_EQ(abonne, &t.colonnes.front()) << t.nom;
    EXPECT_EQ(abonne->type, TypeLocal::text) << t.nom;
    EXPECT_TRUE(abonne->obligatoire) << t.nom;
    EXPECT_EQ(abonne->pointeVers, "abonnes") << t.nom;
  }
}

TEST(Catalogue, DescribesEachColumnWithItsTypeAndMandatoryFlag) {
  struct Cas {
    const char* table;
    const char* colonne;
    TypeLocal type;
    bool obligatoire;
  };
  // A sample across modules, with the three local types and both values of the flag. Dates such as
  // date_bon are text and amounts such as prix_officiel are integers.
  const Cas cas[] = {
      {"abonnes", "sous_domaine", TypeLocal::text, true},
      {"utilisateurs", "profil_id", TypeLocal::text, false},
      {"structures_prix", "prix_officiel", TypeLocal::integer, true},
      {"dossiers_reception", "pretention_tonnes", TypeLocal::real, false},
      {"bons_livraison", "date_bon", TypeLocal::text, true},
      {"bons_livraison", "contre_plein_regle_sur_place", TypeLocal::integer, true},
      {"reglages_marketeur", "bons_manquants", TypeLocal::text, false},
      {"voyages", "frais_reels", TypeLocal::integer, false},
      {"lignes_facture_transport", "retiree_le", TypeLocal::text, false},
      {"reglages_transport", "retour_en_retard_jours", TypeLocal::integer, true},
  };
  for (const Cas& c : cas) {
    const TableSynchronisee* table = tableDuCatalogue(c.table);
    ASSERT_NE(table, nullptr) << c.table;
    const Colonne* colonne = table->colonne(c.colonne);
    ASSERT_NE(colonne, nullptr) << c.table << "." << c.colonne;
    EXPECT_EQ(colonne->type, c.type) << c.table << "." << c.colonne;
    EXPECT_EQ(colonne->obligatoire, c.obligatoire) << c.table << "." << c.colonne;
  }
  // These two lookups are dereferenced without a check because the loop above has already asserted
  // that both tables are found.
  EXPECT_EQ(tableDuCatalogue("bons_livraison")->colonnes.size(), 50u);
  EXPECT_EQ(tableDuCatalogue("voyages")->colonnes.size(), 42u);
  // With the count of 50, this catches a column appended after cree_le.
  EXPECT_EQ(tableDuCatalogue("bons_livraison")->colonnes.back().nom, "cree_le");
}

TEST(Catalogue, OnlyTheTonnesOfASupplyFileAreReal) {
  std::set<std::string> reels;
  for (const auto& t : CATALOGUE) {
    for (const auto& c : t.colonnes) {
      if (c.type == TypeLocal::real) reels.insert(std::string(t.nom) + "." + std::string(c.nom));
    }
  }
  // Any other column turned real fails here, which keeps amounts of money out of floating point.
  EXPECT_EQ(reels, (std::set<std::string>{"dossiers_reception.pretention_tonnes", "dossiers_reception.validee_tonnes"}));
}

TEST(Catalogue, NamesEachColumnOnceAndNeverTheKeyOrAServerColumn) {
  for (const auto& t : CATALOGUE) {
    // The set starts with the key and the server's own columns, so a column bearing one of those
    // names fails like a repeated one: insert reports false in .second.
    std::set<std::string_view> vus{"id"};
    for (const auto& c : COLONNES_DU_SERVEUR) vus.insert(c.nom);
    for (const auto& c : t.colonnes) {
      EXPECT_TRUE(vus.insert(c.nom).second) << t.nom << "." << c.nom;
      // An empty pointeVers marks a column that refers to no table. Otherwise the target must
      // itself be in the catalogue.
      if (!c.pointeVers.empty()) {
        EXPECT_TRUE(tableConnue(c.pointeVers)) << t.nom << "." << c.nom;
      }
    }
  }
}

TEST(Catalogue, KnowsOnlyItsOwnTableNames) {
  struct Cas {
    const char* nom;
    bool connue;
  };
  // The lookup is exact: another case, a trailing space or an empty name is unknown. constructor,
  // __proto__ and toString are names that JavaScript objects inherit, which a lookup in a plain
  // object would find by mistake.
  const Cas cas[] = {
      {"bons_livraison", true}, {"reglages_transport", true}, {"abonnes", true},
      {"constructor", false},   {"__proto__", false},         {"toString", false},
      {"", false},              {"BONS_LIVRAISON", false},    {"saisies_locales", false},
      {"bons_livraison ", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(tableConnue(c.nom), c.connue) << "« " << c.nom << " »";
}

}  // namespace
}  // namespace ambrelune::socle
