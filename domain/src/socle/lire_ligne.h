// How the marketer's computations read a row, through the foundation's value kit (socle/valeurs.h):
// a column is set when it is neither absent, null nor empty text; a quantity or a number is a safe
// integer, null reading as nothing. A value of another type is a caller's mistake:
// std::invalid_argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

bool renseigne(const Json& ligne, std::string_view colonne);
// A yes: true or 1.
bool ouiDe(const Json& ligne, std::string_view colonne);
// The integer the column holds, or nothing when it is absent or null.
std::optional<std::int64_t> entierOuNulDe(const Json& ligne, std::string_view colonne);
// The integer the column holds, 0 when it is absent or null.
std::int64_t entierDe(const Json& ligne, std::string_view colonne);
// The text the column holds, "" when it is absent or null.
std::string_view texteDe(const Json& ligne, std::string_view colonne);
// That text without the blanks around it; "" for any value that is not text.
std::string texteRogneDe(const Json& ligne, std::string_view colonne);

// The rows of a list, lent for as long as the list lives.
std::vector<const Json*> elementsDe(const Json& liste);
// Lent rows, copied into a list.
Json enLignes(const std::vector<const Json*>& lignes);

}  // namespace ambrelune::marketeur
