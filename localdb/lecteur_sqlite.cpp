/*
 * Builds catalogue-shaped rows from each table's prepared selection, adding a condition on the id
 * or on one column. Both methods resolve the table first, then share ligneLue to turn the current
 * row into an object.
 */
#include "localdb/lecteur_sqlite.h"

#include "localdb/noms.h"
#include "localdb/plan_de_table.h"

namespace ambrelune::localdb {

namespace {

// The current row of a statement made from the table's selection, with the catalogue's names.
socle::Ligne ligneLue(const socle::TableSynchronisee& table, const Instruction& instruction) {
  socle::Ligne ligne = Json::object();
  ligne["id"] = instruction.valeur(0);
  // Values are matched by position: the id is at 0 and the catalogue's first column at 1. The
  // selection must therefore list its columns in catalogue order, or values would land under the
  // wrong names.
  int rang = 1;
  for (const socle::Colonne& colonne : table.colonnes) ligne[std::string(colonne.nom)] = instruction.valeur(rang++);
  return ligne;
}

}  // namespace

std::optional<socle::Ligne> LecteurSqlite::ligne(std::string_view nomDeTable, std::string_view id) const {
  const socle::TableSynchronisee& table = tableNommee(nomDeTable);
  Instruction& lecture = connexion_.enCache(planDe(table).selection + " WHERE \"id\" = ?");
  lecture.lier(1, std::string(id));
  if (!lecture.avancer()) return std::nullopt;
  socle::Ligne trouvee = ligneLue(table, lecture);
  lecture.reinitialiser();
  return trouvee;
}

std::vector<socle::Ligne> LecteurSqlite::lignes(std::string_view nomDeTable, std::string_view colonne,
                                                const Json& valeur) const {
  const socle::TableSynchronisee& table = tableNommee(nomDeTable);
  // A column name cannot be a bound parameter, so it becomes part of the SQL, and each table and
  // column pair has its own cached statement. The rows come in no set order.
  Instruction& lecture = connexion_.enCache(planDe(table).selection + " WHERE " + colonneSql(table, colonne) + " = ?");
  lecture.lier(1, valeur);
  std::vector<socle::Ligne> trouvees;
  while (lecture.avancer()) trouvees.push_back(ligneLue(table, lecture));
  return trouvees;
}

}  // namespace ambrelune::localdb
