#include "pont/arguments.h"

#include <stdexcept>

#include "socle/valeurs.h"

namespace ambrelune::pont {

void attendu(std::size_t rang, const char* quoi) {
  throw std::invalid_argument("argument " + std::to_string(rang + 1) + " : " + quoi + " attendu");
}

const Json& argument(const Json& arguments, std::size_t rang) {
  static const Json nul;
  return rang < arguments.size() ? arguments[rang] : nul;
}

std::string texte(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_string()) attendu(rang, "texte");
  return valeur.get<std::string>();
}

std::optional<std::string> texteOuNul(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return std::nullopt;
  return texte(arguments, rang);
}

std::int64_t entier(const Json& arguments, std::size_t rang) {
  const auto n = socle::entierSur(argument(arguments, rang));
  if (!n) attendu(rang, "entier");
  return *n;
}

std::optional<std::int64_t> entierOuNul(const Json& arguments, std::size_t rang) {
  if (argument(arguments, rang).is_null()) return std::nullopt;
  return entier(arguments, rang);
}

bool booleen(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_boolean()) attendu(rang, "booléen");
  return valeur.get<bool>();
}

}  // namespace ambrelune::pont
