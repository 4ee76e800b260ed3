// Names put into SQL text. Values are always bound; a table or column name cannot be, so it must be a
// name of the catalogue, of the plain form [a-z_][a-z0-9_]*, and it goes in double quotes. Anything
// else throws std::invalid_argument "Nom invalide : {nom}": a programming error, never outside input
// reaching SQL.
#pragma once

#include <string>
#include <string_view>

#include "socle/catalogue.h"

namespace ambrelune::sqlite {

// The catalogue table of that name.
const socle::TableSynchronisee& tableNommee(std::string_view nom);
// The name double-quoted, after checking its form only (the engine's own tables and constants).
std::string nomSql(std::string_view nom);
// A column of `table` (its `id` included), double-quoted.
std::string colonneSql(const socle::TableSynchronisee& table, std::string_view colonne);

}  // namespace ambrelune::sqlite
