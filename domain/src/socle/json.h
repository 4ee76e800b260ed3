// The one JSON type of the domain: rows, arguments and answers keep the order in which their keys
// were written (the order of written columns matters to the replay), and their keys are shared names
// (cle_de_membre.h).
#pragma once

#include <type_traits>

#include <nlohmann/json.hpp>

#include "socle/cle_de_membre.h"

namespace ambrelune {

// A namespace of its own, with no function in it: the JSON type's arguments lead no call's lookup
// anywhere else.
namespace membres {
template <class Nom, class Valeur, class... Autres>
using MembresOrdonnes = nlohmann::ordered_map<CleDeMembre, Valeur>;
}  // namespace membres

using Json = nlohmann::basic_json<membres::MembresOrdonnes>;

static_assert(std::is_nothrow_move_constructible_v<Json::object_t::value_type>,
              "an object that grows moves its members, never copies them");

}  // namespace ambrelune
