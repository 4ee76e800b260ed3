// A prepared statement: values bound from JSON, rows read back as JSON. Failures throw ErreurSqlite
// (connexion.h).
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "socle/json.h"

namespace ambrelune::sqlite {

class Connexion;

// A value as SQLite stores it, texts seen in place: null, an integer, a real, a text.
using ValeurSimple = std::variant<std::monostate, std::int64_t, double, std::string_view>;

// A JSON value as SQLite stores it: a boolean as 1 or 0, an integer beyond 64 bits as a real; a text is
// seen inside `valeur`. An object or a list is a caller's mistake: std::invalid_argument.
ValeurSimple valeurSimple(const Json& valeur);

class Instruction {
 public:
  // One statement (a trailing semicolon allowed); `options` are sqlite3_prepare_v3's.
  Instruction(Connexion& connexion, std::string_view sql, unsigned options = 0);
  Instruction(Instruction&& autre) noexcept;
  Instruction& operator=(Instruction&&) = delete;
  ~Instruction();

  // Binds at `position` (from 1) as `valeurSimple` reads a JSON value; an object or a list as its JSON
  // text.
  Instruction& lier(int position, const Json& valeur);
  Instruction& lier(int position, std::string_view texte) { return lierSimple(position, texte); }
  Instruction& lier(int position, const std::string& texte) { return lierSimple(position, std::string_view(texte)); }
  Instruction& lier(int position, const char* texte) { return lierSimple(position, std::string_view(texte)); }
  Instruction& lier(int position, std::int64_t entier) { return lierSimple(position, entier); }
  Instruction& lierSimple(int position, const ValeurSimple& valeur);
  // Binds each element of a JSON list from position 1 as `valeurSimple` reads it (null binds nothing).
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
  std::optional<std::string> texte(int colonne) const;
  std::int64_t entier(int colonne) const;
  // The current row as {column name: value}, columns in select order.
  Json ligne() const;
  // Steps to the end: every row as `ligne` gives it, the column names read once.
  Json lignes();
  bool lectureSeule() const;

 private:
  [[noreturn]] void echec() const;

  sqlite3_stmt* instruction_ = nullptr;
};

}  // namespace ambrelune::sqlite
