// The search keys of the rules' reader as SQL functions (`socle::cleDuTexte`), known to every connection:
// a search by key reads `{fonction}(column) = ?`, and the server indexes some columns by that same
// expression, so that a connection that writes such a table needs them as well. Deterministic.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "socle/lecteur.h"

namespace ambrelune::sqlite {

// The SQL name of the function of that key.
std::string_view fonctionDeLaCle(socle::Cle cle);
// The SQL expression of a column's key: `{fonction}("colonne")`.
std::string expressionDeLaCle(socle::Cle cle, std::string_view colonne);

void enregistrerLesCles(sqlite3* base);

}  // namespace ambrelune::sqlite
