/*
 * Parses a request body and takes text fields from it, turning bad JSON, a non-object, a missing
 * field or a wrong type into an empty optional.
 */
#include "api/corps.h"

#include "http/json_borne.h"

namespace ambrelune::serveur {

std::optional<Json> corpsEnObjet(const Requete& requete) {
  auto corps = lireJson(requete.corps);
  if (!corps || !corps->is_object()) return std::nullopt;
  return corps;
}

std::optional<std::string> texteDuCorps(const Json& corps, std::string_view champ) {
  const auto valeur = corps.find(champ);
  // The limit counts bytes: 1024 passes, 1025 does not, and "é" in UTF-8 uses two.
  if (valeur == corps.end() || !valeur->is_string() || valeur->get_ref<const std::string&>().size() > TEXTE_MAX) {
    return std::nullopt;
  }
  return valeur->get<std::string>();
}

std::optional<std::string> texteDuCorps(const Requete& requete, std::string_view champ) {
  const auto corps = corpsEnObjet(requete);
  return corps ? texteDuCorps(*corps, champ) : std::nullopt;
}

}  // namespace ambrelune::serveur
