// The engine's connection: the shared SQLite layer (sqlite/), plus the tables each committed transaction
// changed, handed on to live queries. Every engine write runs in this file's Transaction so that what it
// changed is counted only once it commits.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "sqlite/connexion.h"

namespace ambrelune::localdb {

using sqlite::ErreurSqlite;
using sqlite::Instruction;
using sqlite::ValeurSimple;
using sqlite::valeurSimple;

// Tables changed by the current transaction, handed on once it commits: what live queries watch.
class SuiviDesChangements {
 public:
  void noter(std::string_view table) { enCours_.insert(std::string(table)); }
  // Those held back too are handed on with this transaction's.
  void valider();
  // Committed, but held back from `prendre` until the next `valider` or `relacher`.
  void retenir();
  void relacher();
  void annuler() { enCours_.clear(); }
  // The tables changed by the transactions committed since the last call.
  std::set<std::string> prendre();

 private:
  std::set<std::string> enCours_;
  std::set<std::string> retenues_;
  std::set<std::string> changees_;
};

class Connexion : public sqlite::Connexion {
 public:
  // Opens, creating when absent, the database file at `chemin`.
  explicit Connexion(const std::string& chemin);

  SuiviDesChangements& suivi() { return suivi_; }

 private:
  SuiviDesChangements suivi_;
};

// BEGIN IMMEDIATE for the life of the object; rolled back unless `valider` committed it, and only then
// are its changed tables handed on.
class Transaction {
 public:
  explicit Transaction(Connexion& connexion);
  ~Transaction();

  void valider();
  // Commits, its changed tables held back (SuiviDesChangements::retenir).
  void validerEnRetenant();

 private:
  Connexion& connexion_;
  sqlite::Transaction transaction_;
  bool validee_ = false;
};

}  // namespace ambrelune::localdb
