/*
 * Opens a connection, keeps its prepared statements by their SQL text, and wraps a transaction
 * whose destructor undoes what valider did not commit. The key functions are registered as soon as
 * the file is open, before a caller can run a statement.
 */
#include "sqlite/connexion.h"

#include "sqlite/cles.h"

namespace ambrelune::sqlite {

Connexion::Connexion(const std::string& chemin, const Options& options) : base_(nullptr, &sqlite3_close_v2) {
  int drapeaux = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (options.creer) drapeaux |= SQLITE_OPEN_CREATE;
  if (options.nomsUri) drapeaux |= SQLITE_OPEN_URI;
  sqlite3* base = nullptr;
  const int resultat = sqlite3_open_v2(chemin.c_str(), &base, drapeaux, nullptr);
  // Owned before the result is checked: SQLite usually gives a handle even when opening fails, and
  // it must still be closed after its message is read.
  base_.reset(base);
  if (resultat != SQLITE_OK) {
    throw ErreurSqlite("Ouverture de « " + chemin + " » : " + (base ? sqlite3_errmsg(base) : "mémoire épuisée"));
  }
  sqlite3_extended_result_codes(base, 1);
  enregistrerLesCles(base);
  if (options.attenteSiOccupee.count() > 0) {
    sqlite3_busy_timeout(base, static_cast<int>(options.attenteSiOccupee.count()));
  }
}

void Connexion::executer(std::string_view sql) {
  char* erreur = nullptr;
  if (sqlite3_exec(base_.get(), std::string(sql).c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
    const std::string message = erreur ? erreur : sqlite3_errmsg(base_.get());
    sqlite3_free(erreur);
    throw ErreurSqlite("Erreur de SQLite : " + message);
  }
}

Instruction& Connexion::enCache(const std::string& sql) {
  auto trouvee = cache_.find(sql);
  if (trouvee == cache_.end()) trouvee = cache_.emplace(sql, Instruction(*this, sql, SQLITE_PREPARE_PERSISTENT)).first;
  // The same SQL gives back the same object, so asking again while its rows are being read
  // restarts it.
  trouvee->second.reinitialiser();
  return trouvee->second;
}

Transaction::Transaction(Connexion& connexion, std::string_view debut) : connexion_(connexion) {
  connexion_.executer(debut);
}

Transaction::~Transaction() {
  // A failed statement may already have ended the transaction: nothing is left to roll back.
  if (ouverte_) sqlite3_exec(connexion_.brut(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::valider() {
  connexion_.executer("COMMIT");
  // Reached only if COMMIT succeeded; if it throws, the destructor still rolls back.
  ouverte_ = false;
}

}  // namespace ambrelune::sqlite
