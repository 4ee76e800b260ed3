// Reading a stored row's columns: yes/no columns hold 0 or 1 (true and false read too), absent and
// null read as no.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::serveur {

bool drapeau(const Json& ligne, std::string_view colonne);
// The column's value, null when absent.
Json colonne(const Json& ligne, std::string_view colonne);

}  // namespace ambrelune::serveur
