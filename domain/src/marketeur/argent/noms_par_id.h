// The names of rows by their id (`id`, `nom`), as the business bringers' screens look up a station's
// client or destination, or a station's person. The rows must outlive the names.
#pragma once

#include <string_view>
#include <unordered_map>

#include "socle/json.h"
#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

using NomsParId = std::unordered_map<std::string_view, std::string_view>;

inline NomsParId nomsParId(const Json& lignes) {
  NomsParId noms;
  noms.reserve(lignes.size());
  for (const Json& l : lignes) noms.emplace(texteDe(l, "id"), texteDe(l, "nom"));
  return noms;
}

// "" for an id no row has.
inline std::string_view nomDe(const NomsParId& noms, std::string_view id) {
  const auto trouve = noms.find(id);
  return trouve == noms.end() ? std::string_view() : trouve->second;
}

}  // namespace ambrelune::marketeur
