// Reading the values of a row (a column-to-value record) the same way in every rule: an absent column
// reads as null, a yes/no column is true or 1 (the server's rows carry true/false, the device's 0/1),
// and an integer is a number that is a safe integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "socle/argent.h"
#include "socle/json.h"

namespace ambrelune::socle {

// The column's value, or null when the row lacks it (or is not a row).
const Json& valeurDe(const Json& ligne, std::string_view colonne);
// Neither null nor empty text.
bool estRenseigne(const Json& valeur);
// A yes: true or 1.
bool estVrai(const Json& valeur);
// A JSON number that is an integer within ±(2^53 − 1); an integral real such as 3.0 counts, a boolean
// does not.
std::optional<std::int64_t> entierSur(const Json& valeur);

}  // namespace ambrelune::socle
