// A thin hold on SQLite: a connection, a prepared statement bound with JSON values, and a transaction
// that rolls back unless committed. A failure of SQLite is an input/output error: it throws
// ErreurSqlite, which the HTTP frame answers 500 and the commands report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "socle/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ambrelune::serveur {

class ErreurSqlite : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Connexion {
 public:
  enum class Mode { lectureEcriture, creation };
  // Opens with URI names allowed (for ATTACH … mode=ro), a busy timeout and foreign keys off (rows
  // arrive from devices in entry order, the rules check references).
  Connexion(const std::filesystem::path& fichier, Mode mode);
  ~Connexion();
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;

  void executer(std::string_view sql);
  // Rows changed by the last INSERT, UPDATE or DELETE.
  std::int64_t changements() const;
  sqlite3* brut() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class Instruction {
 public:
  Instruction(Connexion& connexion, std::string_view sql);
  ~Instruction();
  Instruction(const Instruction&) = delete;
  Instruction& operator=(const Instruction&) = delete;

  // Binds by position from 1: null, booleans as 0/1, integers, reals, text; objects and arrays as
  // their JSON text.
  Instruction& lier(int rang, const Json& valeur);
  Instruction& lier(int rang, std::string_view texte);
  Instruction& lier(int rang, const std::string& texte) { return lier(rang, std::string_view(texte)); }
  Instruction& lier(int rang, const char* texte) { return lier(rang, std::string_view(texte)); }
  Instruction& lier(int rang, std::int64_t entier);

  // Steps once: true while a row is there.
  bool avancer();
  // Runs to the end (a write).
  void executer();

  Json colonne(int rang) const;
  std::optional<std::string> texte(int rang) const;
  std::int64_t entier(int rang) const;
  // The current row as an object, columns in select order.
  Json ligne() const;

 private:
  Connexion& connexion_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN on construction (`debut` says which), ROLLBACK on destruction unless valider() committed.
class Transaction {
 public:
  Transaction(Connexion& connexion, std::string_view debut);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void valider();

 private:
  Connexion& connexion_;
  bool ouverte_ = true;
};

// Quotes an identifier that the program itself chose (a catalogue name), never outside input.
std::string identifiant(std::string_view nom);

}  // namespace ambrelune::serveur
