// Writing the answers of bridged functions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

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

// A JSON object with one key per entry of a map of unique keys, in the map's order, each value written
// by `enJson`. An order-keeping object looks a key up by reading the keys before it: filled key by key,
// an object of n keys costs n², so its members are appended as they are.
template <class Carte, class EnJson>
Json objetDesEntrees(const Carte& carte, EnJson enJson) {
  Json objet = Json::object();
  auto& membres = objet.get_ref<Json::object_t&>();
  membres.reserve(carte.size());
  for (const auto& [cle, valeur] : carte) membres.emplace_back(std::string(cle), enJson(valeur));
  return objet;
}

}  // namespace ambrelune::pont
