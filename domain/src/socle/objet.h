// Objects written in one go, each member moved in once.
#pragma once

#include <cstddef>
#include <string_view>

#include "socle/json.h"

namespace ambrelune {

// One member of an object built by `objet`.
struct Membre {
  std::string_view cle;
  Json valeur;
};

// The object of these members, in this order, each moved in once: objet({{"bons", std::move(bons)},
// {"litres", litres}}), into room made for all of them. Built from an initializer list, an object
// makes each member a two-element list first, then grows one member at a time. The keys are distinct.
template <std::size_t N>
Json objet(Membre (&&membres)[N]) {
  Json json = Json::object();
  auto& liste = json.get_ref<Json::object_t&>();
  liste.reserve(N);
  for (Membre& m : membres) liste.emplace_back(m.cle, std::move(m.valeur));
  return json;
}

// A copy of the object `ligne` with room for `ajouts` more members: adding them later moves nothing (an
// order-keeping object that grows moves every member it holds into a list of twice the room).
inline Json copieAvecPlace(const Json& ligne, std::size_t ajouts) {
  Json copie = Json::object();
  auto& membres = copie.get_ref<Json::object_t&>();
  membres.reserve(ligne.size() + ajouts);
  for (const auto& [cle, valeur] : ligne.get_ref<const Json::object_t&>()) membres.emplace_back(cle, valeur);
  return copie;
}

}  // namespace ambrelune
