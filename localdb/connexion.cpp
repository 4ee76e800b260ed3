#include "localdb/connexion.h"

#include <utility>

namespace ambrelune::localdb {

void SuiviDesChangements::valider() {
  relacher();
  changees_.merge(enCours_);
  enCours_.clear();
}

void SuiviDesChangements::retenir() {
  retenues_.merge(enCours_);
  enCours_.clear();
}

void SuiviDesChangements::relacher() {
  changees_.merge(retenues_);
  retenues_.clear();
}

std::set<std::string> SuiviDesChangements::prendre() { return std::exchange(changees_, {}); }

Connexion::Connexion(const std::string& chemin) : sqlite::Connexion(chemin) {
  // Before the first table, or at the next VACUUM of an older file: free pages can be given back
  // (pages_libres.h).
  executer("PRAGMA auto_vacuum = INCREMENTAL");
#ifndef __EMSCRIPTEN__
  // On a disk, a commit appends to the write-ahead log and syncs it once, where a rollback journal syncs
  // the journal and then the file. In the browser the journal stays in memory (wasm/base.cpp).
  executer("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
#endif
  sqlite3_update_hook(
      brut(),
      [](void* suivi, int, const char* schema, const char* table, sqlite3_int64) {
        if (std::string_view(schema) == "main") static_cast<SuiviDesChangements*>(suivi)->noter(table);
      },
      &suivi_);
}

Transaction::Transaction(Connexion& connexion) : connexion_(connexion), transaction_(connexion) {
  connexion_.suivi().annuler();
}

Transaction::~Transaction() {
  if (!validee_) connexion_.suivi().annuler();
}

void Transaction::valider() {
  transaction_.valider();
  validee_ = true;
  connexion_.suivi().valider();
}

void Transaction::validerEnRetenant() {
  transaction_.valider();
  validee_ = true;
  connexion_.suivi().retenir();
}

}  // namespace ambrelune::localdb
