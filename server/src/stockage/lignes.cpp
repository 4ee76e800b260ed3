/*
 * Writes and reads rows by names placed in the SQL text and values bound as parameters. Writes
 * check their names against the catalogue and take a number from one sequence, which deletions
 * share, so that all changes fall in a single order. Reads make no such check and return the
 * server's own columns too. No function opens a transaction: the caller's keeps a row and its
 * version together.
 */
#include "stockage/lignes.h"

#include <stdexcept>

#include "socle/catalogue.h"
#include "socle/unicode.h"

namespace ambrelune::serveur {

namespace {

// The server writes only the catalogue's tables and columns, each text within its column's bound (so
// that every row fits a line of the sync stream): anything else is a programming error.
void verifierLesNoms(std::string_view table, const Json& colonnes) {
  const socle::TableSynchronisee* description = socle::tableDuCatalogue(table);
  if (!description) throw std::logic_error("table hors du catalogue : " + std::string(table));
  for (const auto& [colonne, valeur] : colonnes.items()) {
    // Let through before the lookup, so its length is not checked here either.
    if (colonne == "id") continue;
    const socle::Colonne* decrite = description->colonne(colonne);
    if (!decrite) throw std::logic_error("colonne hors du catalogue : " + std::string(table) + "." + colonne);
    if (valeur.is_string() && socle::unicode::longueur(valeur.get_ref<const std::string&>()) > socle::longueurMax(*decrite)) {
      throw std::logic_error("texte trop long pour " + std::string(table) + "." + colonne);
    }
  }
}

}  // namespace

// Two statements rather than UPDATE … RETURNING, whose result table SQLite builds and frees at each call.
std::int64_t prochaineVersion(Connexion& connexion) {
  // Raised before it is read, so the number returned is already taken: from 41, the call stores
  // and returns 42.
  connexion.executer("UPDATE serveur_sequence SET derniere_version = derniere_version + 1");
  Instruction suivante(connexion, "SELECT derniere_version FROM serveur_sequence");
  if (connexion.changements() == 0 || !suivante.avancer()) throw ErreurSqlite("la séquence des changements manque");
  return suivante.entier(0);
}

void creerLigne(Connexion& connexion, std::string_view table, const Json& ligne, std::string_view instant) {
  verifierLesNoms(table, ligne);
  std::string colonnes;
  std::string valeurs;
  for (const auto& [colonne, valeur] : ligne.items()) {
    colonnes += nomSql(colonne) + ", ";
    valeurs += "?, ";
  }
  // Each column leaves a trailing comma for the server's three to follow. Columns `id` and `nom`
  // give five places: theirs are 1 and 2, the instant fills 3 and 4, the version 5.
  const std::string sql = "INSERT INTO " + nomSql(table) + " (" + colonnes + "recu_le, modifie_le, version) VALUES (" +
                          valeurs + "?, ?, ?)";
  Instruction insertion(connexion, sql);
  int rang = 1;
  for (const auto& [colonne, valeur] : ligne.items()) insertion.lier(rang++, valeur);
  insertion.lier(rang, instant).lier(rang + 1, instant).lier(rang + 2, prochaineVersion(connexion));
  insertion.executer();
}

bool modifierLigne(Connexion& connexion, std::string_view table, std::string_view id, const Json& colonnes,
                   std::string_view instant) {
  verifierLesNoms(table, colonnes);
  std::string affectations;
  for (const auto& [colonne, valeur] : colonnes.items()) affectations += nomSql(colonne) + " = ?, ";
  Instruction modification(connexion, "UPDATE " + nomSql(table) + " SET " + affectations +
                                          "modifie_le = ?, version = ? WHERE id = ?");
  int rang = 1;
  for (const auto& [colonne, valeur] : colonnes.items()) modification.lier(rang++, valeur);
  // The version is taken before the UPDATE runs, so an unknown id still uses up a number, and
  // versions may have gaps. It also means the count read below is that of this UPDATE, not of the
  // sequence's.
  modification.lier(rang, instant).lier(rang + 1, prochaineVersion(connexion)).lier(rang + 2, id);
  modification.executer();
  return connexion.changements() > 0;
}

bool supprimerLigne(Connexion& connexion, std::string_view table, std::string_view id) {
  // An empty object has no columns to check, which leaves only the table's name.
  verifierLesNoms(table, Json::object());
  Instruction suppression(connexion, "DELETE FROM " + nomSql(table) + " WHERE id = ?");
  suppression.lier(1, id).executer();
  // Read before `prochaineVersion`, whose own UPDATE would replace the count. A row that was not
  // there leaves no trace and takes no version.
  if (connexion.changements() == 0) return false;
  // A row deleted, created again under the same id and deleted once more keeps a single trace,
  // moved to the latest version.
  Instruction(connexion,
              "INSERT INTO serveur_suppressions (table_cible, ligne_id, version) VALUES (?, ?, ?) "
              "ON CONFLICT (table_cible, ligne_id) DO UPDATE SET version = excluded.version")
      .lier(1, table)
      .lier(2, id)
      .lier(3, prochaineVersion(connexion))
      .executer();
  return true;
}

std::optional<Json> lireLigne(Connexion& connexion, std::string_view table, std::string_view id) {
  Instruction lecture(connexion, "SELECT * FROM " + nomSql(table) + " WHERE id = ?");
  lecture.lier(1, id);
  if (!lecture.avancer()) return std::nullopt;
  return lecture.ligne();
}

std::vector<Json> lireLignes(Connexion& connexion, std::string_view table, std::string_view colonne,
                             const Json& valeur) {
  Instruction lecture(connexion, "SELECT * FROM " + nomSql(table) + " WHERE " + nomSql(colonne) +
                                     " = ? ORDER BY rowid");
  lecture.lier(1, valeur);
  std::vector<Json> lignes;
  while (lecture.avancer()) lignes.push_back(lecture.ligne());
  return lignes;
}

}  // namespace ambrelune::serveur
