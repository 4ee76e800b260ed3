#include "sqlite/lecteur_sqlite.h"

#include <map>
#include <string>

#include "sqlite/cles.h"
#include "sqlite/noms.h"

namespace ambrelune::sqlite {

namespace {

// SELECT "id", the catalogue's columns FROM the table: built once per table.
const std::string& selection(const socle::TableSynchronisee& table) {
  static const auto selections = [] {
    std::map<std::string_view, std::string> selections;
    for (const socle::TableSynchronisee& t : socle::CATALOGUE) {
      std::string sql = "SELECT \"id\"";
      for (const socle::Colonne& colonne : t.colonnes) sql += ", " + nomSql(colonne.nom);
      selections.emplace(t.nom, sql + " FROM " + nomSql(t.nom));
    }
    return selections;
  }();
  return selections.at(table.nom);
}

// The current row of a statement made from the table's selection, with the catalogue's names (each
// once: they go straight into the object's list of pairs, with no search for them).
socle::Ligne ligneLue(const socle::TableSynchronisee& table, const Instruction& instruction) {
  socle::Ligne ligne = Json::object();
  auto& paires = static_cast<Json::object_t::Container&>(ligne.get_ref<Json::object_t&>());
  paires.reserve(table.colonnes.size() + 1);
  paires.emplace_back("id", instruction.valeur(0));
  int rang = 1;
  for (const socle::Colonne& colonne : table.colonnes) paires.emplace_back(colonne.nom, instruction.valeur(rang++));
  return ligne;
}

}  // namespace

std::optional<socle::Ligne> LecteurSqlite::ligne(std::string_view nomDeTable, std::string_view id) const {
  const socle::TableSynchronisee& table = tableNommee(nomDeTable);
  Instruction& lecture = connexion_.enCache(selection(table) + " WHERE \"id\" = ?");
  lecture.lier(1, id);
  if (!lecture.avancer()) return std::nullopt;
  socle::Ligne trouvee = ligneLue(table, lecture);
  lecture.reinitialiser();
  return trouvee;
}

std::vector<socle::Ligne> LecteurSqlite::lignes(std::string_view nomDeTable, std::string_view colonne,
                                                const Json& valeur) const {
  const socle::TableSynchronisee& table = tableNommee(nomDeTable);
  const std::string sql = selection(table) + " WHERE " + colonneSql(table, colonne) + " = ? ORDER BY rowid";
  std::vector<socle::Ligne> trouvees;
  if (valeur.is_null()) return trouvees;
  Instruction& lecture = connexion_.enCache(sql);
  lecture.lier(1, valeur);
  while (lecture.avancer()) trouvees.push_back(ligneLue(table, lecture));
  return trouvees;
}

std::vector<socle::Ligne> LecteurSqlite::lignesDeCle(std::string_view nomDeTable, std::string_view colonne,
                                                     socle::Cle cle, const Json& valeur) const {
  const socle::TableSynchronisee& table = tableNommee(nomDeTable);
  colonneSql(table, colonne);  // a name outside the catalogue throws
  const std::string sql = selection(table) + " WHERE " + expressionDeLaCle(cle, colonne) + " = ? ORDER BY rowid";
  Instruction& lecture = connexion_.enCache(sql);
  lecture.lier(1, socle::cleDuTexte(cle, valeur));
  std::vector<socle::Ligne> trouvees;
  while (lecture.avancer()) trouvees.push_back(ligneLue(table, lecture));
  return trouvees;
}

}  // namespace ambrelune::sqlite
