#include "socle/schema.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"

namespace ambrelune::socle {

namespace {

struct IndexLocal {
  std::string_view table;
  std::string_view nom;  // prefixed with the table in the database
  std::vector<std::string_view> colonnes;
};

// A note's order and sommier, notes by year and number, orders by number, a ship's and a supply
// file's sommiers, a depot's destinations, the open refusals; notes by number alone, a sommier's
// corrections and a note's invoice lines, as the note rule reads them.
const std::array<IndexLocal, 12> INDEX_LOCAUX = {{
    {"bons_livraison", "commande", {"bon_commande_id"}},
    {"bons_livraison", "sommier", {"sommier_id"}},
    {"bons_livraison", "numero", {"annee", "numero"}},
    {"bons_commande", "numero", {"numero"}},
    {"sommiers", "reception", {"reception_id"}},
    {"sommiers", "dossier", {"dossier_id"}},
    {"destinations", "depot", {"depot_id"}},
    {"envois_refuses", "ouverts", {"corrige_le"}},
    {"bons_livraison", "par_numero", {"numero"}},
    {"corrections_sommier", "sommier", {"sommier_id"}},
    {"lignes_facture_client", "bon", {"bon_livraison_id"}},
    {"lignes_facture_transporteur", "bon", {"bon_livraison_id"}},
}};

std::string entreGuillemets(std::string_view nom) { return "\"" + std::string(nom) + "\""; }

std::string creationDeTable(const TableSynchronisee& table, std::span<const Colonne> enPlus) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + entreGuillemets(table.nom) + " (\"id\" text NOT NULL PRIMARY KEY";
  for (const auto& colonnes : {table.colonnes, enPlus}) {
    for (const Colonne& colonne : colonnes) sql += ", " + entreGuillemets(colonne.nom) + " " + std::string(nomDe(colonne.type));
  }
  return sql + ")";
}

std::string nomDIndex(const IndexLocal& index) { return std::string(index.table) + "_" + std::string(index.nom); }

std::string creationDIndex(const IndexLocal& index) {
  std::string sql = "CREATE INDEX IF NOT EXISTS " + entreGuillemets(nomDIndex(index)) + " ON " +
                    entreGuillemets(index.table) + " (";
  std::string_view separateur;
  for (std::string_view colonne : index.colonnes) {
    sql += std::string(separateur) + entreGuillemets(colonne);
    separateur = ", ";
  }
  return sql + ")";
}

// The tables of one scope, or of every scope, with the indexes of those tables.
std::vector<std::string> schema(std::span<const Colonne> colonnesEnPlus, std::optional<Portee> portee) {
  std::vector<std::string> instructions;
  for (const TableSynchronisee& table : CATALOGUE) {
    if (!portee || table.portee == *portee) instructions.push_back(creationDeTable(table, colonnesEnPlus));
  }
  for (const IndexLocal& index : INDEX_LOCAUX) {
    if (!portee || tableDuCatalogue(index.table)->portee == *portee) instructions.push_back(creationDIndex(index));
  }
  return instructions;
}

}  // namespace

std::vector<std::string> schemaLocal() { return schema({}, std::nullopt); }

std::vector<IndexDuSchema> indexLocaux() {
  std::vector<IndexDuSchema> index;
  for (const IndexLocal& i : INDEX_LOCAUX) index.push_back({nomDIndex(i), creationDIndex(i)});
  return index;
}

std::vector<std::string> schemaServeur() { return schema(COLONNES_DU_SERVEUR, std::nullopt); }

std::vector<std::string> schemaServeur(Portee portee) { return schema(COLONNES_DU_SERVEUR, portee); }

}  // namespace ambrelune::socle
