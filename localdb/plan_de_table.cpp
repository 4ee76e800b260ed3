/*
 * Builds the SQL of every catalogue table at the first call, then only looks it up by name; the
 * map never changes afterwards, so callers may keep a plan's address and compare it.
 */
#include "localdb/plan_de_table.h"

#include <map>

#include "sqlite/noms.h"

namespace ambrelune::localdb {

namespace {

PlanDeTable construire(const socle::TableSynchronisee& table) {
  PlanDeTable plan;
  std::string colonnes = "\"id\"";
  std::string marques = "?1";
  std::string affectations;
  int rang = 1;
  for (const socle::Colonne& colonne : table.colonnes) {
    const std::string nom = sqlite::nomSql(colonne.nom);
    colonnes += ", " + nom;
    // Raised before it is recorded in rangs below: the first column is ?2 in both, after the id's
    // ?1.
    marques += ", ?" + std::to_string(++rang);
    affectations += (affectations.empty() ? "" : ", ") + nom + " = excluded." + nom;
    plan.rangs.emplace(colonne.nom, rang);
  }
  const std::string nomDeTable = sqlite::nomSql(table.nom);
  // A table with no column but id has nothing to update, and an empty SET would not parse.
  plan.remplacement = "INSERT INTO " + nomDeTable + " (" + colonnes + ") VALUES (" + marques + ")" +
                      (affectations.empty() ? " ON CONFLICT (\"id\") DO NOTHING"
                                            : " ON CONFLICT (\"id\") DO UPDATE SET " + affectations);
  plan.suppression = "DELETE FROM " + nomDeTable + " WHERE \"id\" = ?";
  return plan;
}

}  // namespace

const PlanDeTable& planDe(const socle::TableSynchronisee& table) {
  static const auto plans = [] {
    std::map<std::string_view, PlanDeTable> plans;
    for (const socle::TableSynchronisee& t : socle::CATALOGUE) plans.emplace(t.nom, construire(t));
    return plans;
  }();
  return plans.at(table.nom);
}

}  // namespace ambrelune::localdb
