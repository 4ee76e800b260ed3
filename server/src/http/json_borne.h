// Reading a request body as JSON, bounded: nesting deeper than `profondeurMax` is refused before
// parsing, invalid JSON or UTF-8 gives nothing, and nothing throws.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::serveur {

inline constexpr std::size_t PROFONDEUR_JSON_MAX = 32;

std::optional<Json> lireJson(std::string_view texte, std::size_t profondeurMax = PROFONDEUR_JSON_MAX);

}  // namespace ambrelune::serveur
