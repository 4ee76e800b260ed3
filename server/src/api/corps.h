// Reading a request's JSON body: an object, bounded in depth; its text fields bounded in length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http/echange.h"
#include "socle/json.h"

namespace ambrelune::serveur {

inline constexpr std::string_view CORPS_ILLISIBLE = "La demande n'est pas lisible.";
inline constexpr std::size_t TEXTE_MAX = 1024;  // bytes of one text field (a password, a name)

// The body as a JSON object, or none (answer 400 with CORPS_ILLISIBLE).
std::optional<Json> corpsEnObjet(const Requete& requete);
// The field when it is text of at most TEXTE_MAX bytes.
std::optional<std::string> texteDuCorps(const Json& corps, std::string_view champ);
// The same field of the request's body, or none when the body is not an object.
std::optional<std::string> texteDuCorps(const Requete& requete, std::string_view champ);

}  // namespace ambrelune::serveur
