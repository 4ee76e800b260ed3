/*
 * Gives SQLite two functions that turn a value into a search key, and builds the SQL that calls
 * them. Both the registration and the expressions take the name from fonctionDeLaCle, so a query
 * cannot call a name the connection does not know.
 */
#include "sqlite/cles.h"

#include "sqlite/noms.h"

namespace ambrelune::sqlite {

namespace {

template <socle::Cle CLE>
void cleDeLaValeur(sqlite3_context* contexte, int, sqlite3_value** arguments) {
  // Stays a JSON null unless the argument is TEXT, so numbers, blobs and NULL all reach cleDuTexte
  // as null.
  Json valeur;
  if (sqlite3_value_type(arguments[0]) == SQLITE_TEXT) {
    valeur = std::string(reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])),
                         static_cast<std::size_t>(sqlite3_value_bytes(arguments[0])));
  }
  // An exception must not cross SQLite's C code, so it becomes an error of the statement.
  try {
    const std::string cle = socle::cleDuTexte(CLE, valeur);
    sqlite3_result_text64(contexte, cle.data(), cle.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } catch (const std::exception& e) {
    sqlite3_result_error(contexte, e.what(), -1);
  }
}

}  // namespace

std::string_view fonctionDeLaCle(socle::Cle cle) {
  return cle == socle::Cle::rognee ? "ambrelune_cle_rognee" : "ambrelune_cle_lettres";
}

std::string expressionDeLaCle(socle::Cle cle, std::string_view colonne) {
  return std::string(fonctionDeLaCle(cle)) + "(" + nomSql(colonne) + ")";
}

void enregistrerLesCles(sqlite3* base) {
  // SQLite refuses a function in an index expression unless it is declared deterministic.
  constexpr int DRAPEAUX = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  sqlite3_create_function_v2(base, std::string(fonctionDeLaCle(socle::Cle::rognee)).c_str(), 1, DRAPEAUX, nullptr,
                             cleDeLaValeur<socle::Cle::rognee>, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(base, std::string(fonctionDeLaCle(socle::Cle::lettres)).c_str(), 1, DRAPEAUX, nullptr,
                             cleDeLaValeur<socle::Cle::lettres>, nullptr, nullptr, nullptr);
}

}  // namespace ambrelune::sqlite
