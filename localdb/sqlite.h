// A thin layer over SQLite's C interface: a connection, prepared statements that bind JSON values and
// read rows back as JSON, and a write transaction that rolls back unless it is committed. Every SQLite
// failure throws ErreurBase with SQLite's own message. Nothing here knows a table of the business.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "socle/json.h"

namespace ambrelune::localdb {

// A value as SQLite stores it, texts seen in place: null, an integer, a real, a text.
using ValeurSimple = std::variant<std::monostate, std::int64_t, double, std::string_view>;

// A JSON value as SQLite stores it: a boolean as 1 or 0, an integer beyond 64 bits as a real; a text is
// seen inside `valeur`. An object or a list is a caller's mistake: std::invalid_argument.
ValeurSimple valeurSimple(const Json& valeur);

class ErreurBase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Instruction {
 public:
  Instruction(sqlite3* base, std::string_view sql, unsigned options = 0);
  Instruction(Instruction&& autre) noexcept;
  Instruction& operator=(Instruction&&) = delete;
  ~Instruction();

  // Binds at `position` (from 1), as `valeurSimple` reads a JSON value.
  Instruction& lier(int position, const Json& valeur);
  Instruction& lierSimple(int position, const ValeurSimple& valeur);
  // Binds each element of a JSON list from position 1 (null binds nothing).
  Instruction& lierTout(const Json& valeurs);
  // Steps once: true when a row is there to read.
  bool avancer();
  // Steps to the end, for a statement that returns nothing.
  void executer();
  // Ready for another use: reset, bindings cleared.
  void reinitialiser();

  int nombreDeColonnes() const;
  // The value of a column of the current row: null, integer, real, text, or a blob as a list of bytes.
  Json valeur(int colonne) const;
  // The current row as {column name: value}.
  Json ligne() const;
  bool lectureSeule() const;

 private:
  [[noreturn]] void echec() const;

  sqlite3_stmt* instruction_ = nullptr;
};

// Tables changed by the current transaction, handed on once it commits: what live queries watch.
class SuiviDesChangements {
 public:
  void noter(std::string_view table) { enCours_.insert(std::string(table)); }
  void valider();
  void annuler() { enCours_.clear(); }
  // The tables changed by the transactions committed since the last call.
  std::set<std::string> prendre();

 private:
  std::set<std::string> enCours_;
  std::set<std::string> changees_;
};

class Connexion {
 public:
  // Opens, creating when absent, the database file at `chemin`.
  explicit Connexion(const std::string& chemin);
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;

  sqlite3* brut() const { return base_.get(); }
  // One or more statements without parameters.
  void executer(std::string_view sql);
  // A statement prepared once for the life of the connection and reset for each use.
  Instruction& enCache(const std::string& sql);
  SuiviDesChangements& changements() { return changements_; }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> base_;
  SuiviDesChangements changements_;
  std::unordered_map<std::string, Instruction> cache_;  // finalized before the connection closes
};

// BEGIN IMMEDIATE for the life of the object; rolled back unless `valider` committed it. Only one at a
// time on a connection.
class Transaction {
 public:
  explicit Transaction(Connexion& connexion);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void valider();

 private:
  Connexion& connexion_;
  bool ouverte_ = true;
};

}  // namespace ambrelune::localdb
