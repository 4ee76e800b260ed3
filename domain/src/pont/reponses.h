// Writing the answers of bridged functions.
#pragma once

#include <cstddef>
#include <optional>

#include "socle/comptes.h"
#include "socle/json.h"

namespace ambrelune::pont {

// The value, or null.
template <class T>
Json ouNul(const std::optional<T>& valeur) {
  return valeur ? Json(*valeur) : Json(nullptr);
}

// The first fault of a form, {champ, message}, or null.
inline Json enJson(const std::optional<socle::DefautDeSaisie>& defaut) {
  if (!defaut) return nullptr;
  return {{"champ", defaut->champ}, {"message", defaut->message}};
}

// The positions (from 0) of the elements of a JSON list that `garder` keeps: how a list filtered in the
// domain goes back to the page, which keeps its own elements.
template <class Garder>
Json positionsGardees(const Json& liste, Garder garder) {
  Json positions = Json::array();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (garder(liste[i])) positions.push_back(i);
  }
  return positions;
}

}  // namespace ambrelune::pont
