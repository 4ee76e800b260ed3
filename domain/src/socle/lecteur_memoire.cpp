/*
 * Keeps the rows of each table in a vector and answers searches by scanning it. Rows enter only
 * through `avec`, which has `ligneDe` give them their full shape, and the searches rely on that:
 * they index a row by column without testing that the key is there. Names are checked against the
 * catalogue before the rows are looked at, so a wrong table fails even when nothing was added.
 */
#include "socle/lecteur_memoire.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace ambrelune::socle {

namespace {

const TableSynchronisee& tableExistante(std::string_view nom) {
  const TableSynchronisee* table = tableDuCatalogue(nom);
  if (!table) throw std::invalid_argument("pas de table « " + std::string(nom) + " » au catalogue");
  return *table;
}

[[noreturn]] void colonneInconnue(const TableSynchronisee& table, std::string_view colonne) {
  throw std::invalid_argument("pas de colonne « " + std::string(colonne) + " » dans " + std::string(table.nom));
}

}  // namespace

Ligne ligneDe(std::string_view nomDeTable, const Json& colonnes) {
  const TableSynchronisee& table = tableExistante(nomDeTable);
  // The order of the tests matters: a constant JSON object may be indexed only by a key it holds.
  if (!colonnes.is_object() || !colonnes.contains("id") || !colonnes["id"].is_string()) {
    throw std::invalid_argument("une ligne de " + std::string(table.nom) + " est un objet avec son « id » texte");
  }
  // Unknown columns are refused before the copy, because the loop below follows the catalogue and
  // would silently drop a misspelled name.
  for (const auto& [nom, valeur] : colonnes.items()) {
    if (nom != "id" && !table.colonne(nom)) colonneInconnue(table, nom);
  }
  Ligne ligne = Json::object();
  // Written before the other columns because the JSON type keeps insertion order.
  ligne["id"] = colonnes["id"];
  for (const Colonne& colonne : table.colonnes) {
    const auto valeur = colonnes.find(colonne.nom);
    ligne[std::string(colonne.nom)] = valeur == colonnes.end() ? Json() : *valeur;
  }
  return ligne;
}

LecteurMemoire::LecteurMemoire(const Json& lignesParTable) {
  if (!lignesParTable.is_object()) throw std::invalid_argument("les lignes se donnent par table : {table: [lignes…]}");
  for (const auto& [table, lignes] : lignesParTable.items()) {
    // Checked here as well as in `avec`, so that an unknown table given with an empty list is
    // refused too.
    tableExistante(table);
    if (!lignes.is_array()) throw std::invalid_argument("les lignes de " + table + " forment une liste");
    for (const Json& colonnes : lignes) avec(table, colonnes);
  }
}

LecteurMemoire& LecteurMemoire::avec(std::string_view table, const Json& colonnes) {
  // Built before `tables_` is touched: a refused row throws and leaves the reader as it was.
  Ligne ligne = ligneDe(table, colonnes);
  auto& lignes = tables_[std::string(table)];
  const auto meme = std::find_if(lignes.begin(), lignes.end(), [&](const Ligne& l) { return l["id"] == ligne["id"]; });
  if (meme == lignes.end()) {
    lignes.push_back(std::move(ligne));
  } else {
    *meme = std::move(ligne);
  }
  return *this;
}

// The map's transparent comparison lets a `string_view` be looked up without building a string.
// The pointer leads to the held vector itself, so it shows later additions.
const std::vector<Ligne>* LecteurMemoire::lignesDe(std::string_view table) const {
  const auto it = tables_.find(table);
  return it == tables_.end() ? nullptr : &it->second;
}

std::optional<Ligne> LecteurMemoire::ligne(std::string_view table, std::string_view id) const {
  tableExistante(table);
  const std::vector<Ligne>* lignes = lignesDe(table);
  if (!lignes) return std::nullopt;
  // `get_ref` relies on `ligneDe` having refused any `id` that is not text. The caller receives a
  // copy of the row.
  const auto it = std::find_if(lignes->begin(), lignes->end(),
                               [&](const Ligne& l) { return l["id"].get_ref<const std::string&>() == id; });
  if (it == lignes->end()) return std::nullopt;
  return *it;
}

std::vector<Ligne> LecteurMemoire::lignes(std::string_view table, std::string_view colonne, const Json& valeur) const {
  const TableSynchronisee& description = tableExistante(table);
  if (colonne != "id" && !description.colonne(colonne)) colonneInconnue(description, colonne);
  std::vector<Ligne> trouvees;
  const std::vector<Ligne>* lignes = lignesDe(table);
  // A null must stop here: JSON equality holds between two nulls, so the scan would otherwise
  // return the rows whose column is unset.
  if (!lignes || valeur.is_null()) return trouvees;
  const std::string cle(colonne);
  // Equality is that of JSON values: the number 1 matches 1.0 but not the text "1".
  std::copy_if(lignes->begin(), lignes->end(), std::back_inserter(trouvees),
               [&](const Ligne& l) { return l[cle] == valeur; });
  return trouvees;
}

std::vector<Ligne> LecteurMemoire::lignesDeCle(std::string_view table, std::string_view colonne, Cle cle,
                                               const Json& valeur) const {
  const TableSynchronisee& description = tableExistante(table);
  if (!description.colonne(colonne)) colonneInconnue(description, colonne);
  std::vector<Ligne> trouvees;
  const std::vector<Ligne>* lignes = lignesDe(table);
  if (!lignes) return trouvees;
  const std::string nom(colonne);
  // The sought key is computed once, each row's key during the scan. Null is not set apart as in
  // `lignes`: it reads as the empty text, and so finds rows whose column is null or empty.
  const std::string cherchee = cleDuTexte(cle, valeur);
  std::copy_if(lignes->begin(), lignes->end(), std::back_inserter(trouvees),
               [&](const Ligne& l) { return cleDuTexte(cle, l[nom]) == cherchee; });
  return trouvees;
}

}  // namespace ambrelune::socle
