#include "pont/appel.h"

#include <exception>

#include "pont/registre.h"

namespace ambrelune::pont {

namespace {

Json erreur(std::string message) { return Json{{"ok", false}, {"erreur", std::move(message)}}; }

Json appelerDans(const Registre& registre, std::string_view nom, const Json& arguments) {
  try {
    const Fonction* fonction = registre.trouver(nom);
    if (fonction == nullptr) return erreur("fonction inconnue : " + std::string(nom));
    if (!arguments.is_array()) return erreur("les arguments de " + std::string(nom) + " forment une liste");
    return Json{{"ok", true}, {"valeur", (*fonction)(arguments)}};
  } catch (const std::exception& e) {
    return erreur(std::string(nom) + " : " + e.what());
  }
}

}  // namespace

Json appeler(std::string_view nom, const Json& arguments) { return appelerDans(registre(), nom, arguments); }

std::string appelerEnTexte(const Registre& registre, std::string_view nom, std::string_view argumentsEnJson) {
  Json arguments = Json::parse(argumentsEnJson, nullptr, false);
  if (arguments.is_discarded()) return enTexte(erreur("arguments illisibles : JSON attendu"));
  return enTexte(appelerDans(registre, nom, arguments));
}

std::string appelerEnTexte(std::string_view nom, std::string_view argumentsEnJson) {
  return appelerEnTexte(registre(), nom, argumentsEnJson);
}

std::string enTexte(const Json& reponse) {
  return reponse.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ambrelune::pont
