/*
 * Finds a function by name in a registry, runs it and wraps its result or its failure in one
 * answer object. The text entry points parse the arguments, go through the same inner call as the
 * JSON one, then write the answer out. Calls made without bytes share that path by passing an
 * empty Octets, whose returned bytes are dropped.
 */
#include "pont/appel.h"

#include <exception>

#include "pont/registre.h"

namespace ambrelune::pont {

namespace {

Json erreur(std::string message) { return Json{{"ok", false}, {"erreur", std::move(message)}}; }

Json appelerDans(const Registre& registre, std::string_view nom, const Json& arguments, Octets& octets) {
  try {
    // The plain functions are searched first, the byte functions only when that fails, so exactly
    // one pointer is set past the next check.
    const Fonction* fonction = registre.trouver(nom);
    const FonctionAOctets* aOctets = fonction == nullptr ? registre.trouverAOctets(nom) : nullptr;
    if (fonction == nullptr && aOctets == nullptr) return erreur("fonction inconnue : " + std::string(nom));
    // The functions read their arguments by position, so anything but an array stops here, before
    // the call.
    if (!arguments.is_array()) return erreur("les arguments de " + std::string(nom) + " forment une liste");
    return Json{{"ok", true}, {"valeur", fonction != nullptr ? (*fonction)(arguments) : (*aOctets)(arguments, octets)}};
  } catch (const std::exception& e) {
    return erreur(std::string(nom) + " : " + e.what());
  }
}

std::string appelerAvecTexte(const Registre& registre, std::string_view nom, std::string_view argumentsEnJson,
                             Octets& octets) {
  // The final false turns parse exceptions off: bad JSON comes back as a discarded value, tested
  // next.
  Json arguments = Json::parse(argumentsEnJson, nullptr, false);
  if (arguments.is_discarded()) return enTexte(erreur("arguments illisibles : JSON attendu"));
  return enTexte(appelerDans(registre, nom, arguments, octets));
}

}  // namespace

Json appeler(std::string_view nom, const Json& arguments) {
  Octets aucun;
  return appelerDans(registre(), nom, arguments, aucun);
}

std::string appelerEnTexte(const Registre& registre, std::string_view nom, std::string_view argumentsEnJson) {
  Octets aucun;
  return appelerAvecTexte(registre, nom, argumentsEnJson, aucun);
}

std::string appelerEnTexte(std::string_view nom, std::string_view argumentsEnJson) {
  return appelerEnTexte(registre(), nom, argumentsEnJson);
}

std::string appelerAvecOctets(std::string_view nom, std::string_view argumentsEnJson, Octets& octets) {
  return appelerAvecTexte(registre(), nom, argumentsEnJson, octets);
}

std::string enTexte(const Json& reponse) {
  return reponse.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ambrelune::pont
