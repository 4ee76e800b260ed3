/*
 * Brings a database file to the shape the catalogue describes, and drops or rebuilds its lookup
 * indexes on request. `migrer` creates the tables, adds the columns they lack, builds the indexes,
 * creates the engine's own tables and commits last, so an exception at one of these steps rolls
 * back the earlier ones too. The two index functions walk the same list, so what one drops the
 * other can build again, and neither opens a transaction.
 */
#include "localdb/schema_moteur.h"

#include <set>
#include <string>

#include "socle/catalogue.h"
#include "socle/schema.h"
#include "sqlite/noms.h"

namespace ambrelune::localdb {

namespace {

// A version 4 UUID made by SQLite itself.
constexpr std::string_view UUID_SQL =
    "lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2) "
    "|| '-' || substr('89ab', 1 + (random() & 3), 1) || substr(lower(hex(randomblob(2))), 2) || '-' || "
    "lower(hex(randomblob(6)))";

// SQLite accepts an expression as a DEFAULT when it stands in parentheses, hence those around the
// UUID text. IF NOT EXISTS leaves an existing table as it is, so a column added to this text does
// not reach a file that already has the table. AUTOINCREMENT keeps the number of a deleted queue
// entry from being given again.
std::string tablesDuMoteur() {
  return "CREATE TABLE IF NOT EXISTS saisies_locales (id TEXT NOT NULL PRIMARY KEY DEFAULT (" + std::string(UUID_SQL) +
         "), lot TEXT, saisi_le TEXT);"
         "CREATE INDEX IF NOT EXISTS saisies_locales_lot ON saisies_locales (lot);"
         "CREATE TABLE IF NOT EXISTS file_envois (entree INTEGER PRIMARY KEY AUTOINCREMENT, lot INTEGER NOT NULL, "
         "changement TEXT NOT NULL);"
         "CREATE INDEX IF NOT EXISTS file_envois_lot ON file_envois (lot);"
         "CREATE TABLE IF NOT EXISTS copies_serveur (nom_table TEXT NOT NULL, ligne_id TEXT NOT NULL, ligne TEXT, "
         "dernier_lot INTEGER NOT NULL, PRIMARY KEY (nom_table, ligne_id));"
         "CREATE TABLE IF NOT EXISTS moteur (cle TEXT NOT NULL PRIMARY KEY, valeur);";
}

std::set<std::string, std::less<>> colonnesPresentes(Connexion& connexion, std::string_view table) {
  Instruction& lecture = connexion.enCache("SELECT name FROM pragma_table_info(?)");
  lecture.lier(1, std::string(table));
  std::set<std::string, std::less<>> noms;
  while (lecture.avancer()) noms.insert(lecture.valeur(0).get<std::string>());
  return noms;
}

// The columns the catalogue has and the file lacks, added at the end of each table.
void ajouterLesColonnesNouvelles(Connexion& connexion) {
  for (const socle::TableSynchronisee& table : socle::CATALOGUE) {
    const auto presentes = colonnesPresentes(connexion, table.nom);
    for (const socle::Colonne& colonne : table.colonnes) {
      // With `id` and `nom` in the file and `id`, `nom`, `ville` in the catalogue, one ALTER TABLE
      // runs, for `ville`.
      if (presentes.contains(colonne.nom)) continue;
      // The new column gets a name and a type but no NOT NULL and no default, so the rows already
      // there read null in it.
      connexion.executer("ALTER TABLE " + sqlite::nomSql(table.nom) + " ADD COLUMN " + sqlite::nomSql(colonne.nom) +
                         " " + std::string(socle::nomDe(colonne.type)));
    }
  }
}

}  // namespace

void poserLesIndexDeRecherche(Connexion& connexion) {
  for (const socle::IndexDuSchema& index : socle::indexLocaux()) connexion.executer(index.creation);
}

void migrer(Connexion& connexion) {
  Transaction transaction(connexion);
  // Tables first; the indexes may name a column that only the added columns bring.
  for (const std::string& sql : socle::schemaLocal()) {
    // The test is on the exact start of the text, in capitals: a statement that begins otherwise
    // is not run in this loop.
    if (sql.starts_with("CREATE TABLE")) connexion.executer(sql);
  }
  ajouterLesColonnesNouvelles(connexion);
  poserLesIndexDeRecherche(connexion);
  connexion.executer(tablesDuMoteur());
  transaction.valider();
}

void retirerLesIndexDeRecherche(Connexion& connexion) {
  for (const socle::IndexDuSchema& index : socle::indexLocaux()) {
    // IF EXISTS makes a second call harmless when the indexes are already gone.
    connexion.executer("DROP INDEX IF EXISTS " + sqlite::nomSql(index.nom));
  }
}

}  // namespace ambrelune::localdb
