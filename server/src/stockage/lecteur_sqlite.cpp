/*
 * Builds each SELECT from the catalogue's description of the table, so that only known names enter
 * the SQL text, while values are bound as parameters. Nothing is kept between calls: each one
 * prepares its own statement and reads the connection's current state.
 */
#include "stockage/lecteur_sqlite.h"

#include <stdexcept>
#include <string>

namespace ambrelune::serveur {

namespace {

const socle::TableSynchronisee& tableNommee(std::string_view nom) {
  const socle::TableSynchronisee* table = socle::tableDuCatalogue(nom);
  if (!table) throw std::invalid_argument("table hors du catalogue : " + std::string(nom));
  return *table;
}

// SELECT "id", the catalogue's columns FROM the table.
std::string selection(const socle::TableSynchronisee& table) {
  std::string sql = "SELECT \"id\"";
  for (const socle::Colonne& colonne : table.colonnes) sql += ", " + identifiant(colonne.nom);
  return sql + " FROM " + identifiant(table.nom);
}

}  // namespace

std::optional<socle::Ligne> LecteurSqlite::ligne(std::string_view table, std::string_view id) const {
  Instruction lecture(connexion_, selection(tableNommee(table)) + " WHERE \"id\" = ?");
  lecture.lier(1, id);
  if (!lecture.avancer()) return std::nullopt;
  return lecture.ligne();
}

std::vector<socle::Ligne> LecteurSqlite::lignes(std::string_view table, std::string_view colonne,
                                                const Json& valeur) const {
  const socle::TableSynchronisee& description = tableNommee(table);
  // `id` is accepted apart, as `selection` also adds it outside the catalogue's columns.
  if (colonne != "id" && !description.colonne(colonne)) {
    throw std::invalid_argument("colonne hors du catalogue : " + std::string(table) + "." + std::string(colonne));
  }
  std::vector<socle::Ligne> trouvees;
  // SQL's `= NULL` is never true, so the query could find nothing. The names are checked before
  // this, so a wrong one throws even with a null value.
  if (valeur.is_null()) return trouvees;
  Instruction lecture(connexion_, selection(description) + " WHERE " + identifiant(colonne) + " = ? ORDER BY rowid");
  lecture.lier(1, valeur);
  while (lecture.avancer()) trouvees.push_back(lecture.ligne());
  return trouvees;
}

}  // namespace ambrelune::serveur
