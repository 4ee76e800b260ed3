// A thin hold on SQLite's C interface: a connection with its options and its statement cache, and a
// transaction that rolls back unless it is committed. Every SQLite failure throws ErreurSqlite with
// SQLite's own message. Nothing here knows a table of the business; the device's engine and the server
// each add what is truly theirs on top (the tables a commit changed; the files they open and attach).
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sqlite/instruction.h"

namespace ambrelune::sqlite {

class ErreurSqlite : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool creer = true;     // create the file when it is absent
  bool nomsUri = false;  // file:… names, as ATTACH … ?mode=ro wants
  // How long a statement waits for a file another connection holds before it fails busy.
  std::chrono::milliseconds attenteSiOccupee{0};
};

// One connection, used by one thread at a time.
class Connexion {
 public:
  explicit Connexion(const std::string& chemin, const Options& options = {});
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;
  virtual ~Connexion() = default;

  sqlite3* brut() const { return base_.get(); }
  // One or more statements without parameters.
  void executer(std::string_view sql);
  // A statement prepared once for the life of the connection and reset for each use.
  Instruction& enCache(const std::string& sql);
  // Rows changed by the last INSERT, UPDATE or DELETE.
  std::int64_t changements() const { return sqlite3_changes64(base_.get()); }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> base_;
  std::unordered_map<std::string, Instruction> cache_;  // finalized before the connection closes
};

// `debut` (BEGIN IMMEDIATE unless told) for the life of the object; rolled back unless `valider`
// committed it. Only one at a time on a connection.
class Transaction {
 public:
  explicit Transaction(Connexion& connexion, std::string_view debut = "BEGIN IMMEDIATE");
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void valider();

 private:
  Connexion& connexion_;
  bool ouverte_ = true;
};

}  // namespace ambrelune::sqlite
