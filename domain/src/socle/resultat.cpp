/*
 * Builds a refusal and writes it as JSON, where an optional part that is not set is left out
 * rather than given as null.
 */
#include "socle/resultat.h"

namespace ambrelune::socle {

Refus refuse(std::string code, std::string message, Plus plus) {
  return Refus{std::move(code), std::move(message), std::move(plus.aFaire), std::move(plus.champ)};
}

Json enJson(const Refus& refus) {
  Json json{{"code", refus.code}, {"message", refus.message}};
  if (refus.aFaire) json["aFaire"] = *refus.aFaire;
  if (refus.champ) json["champ"] = *refus.champ;
  return json;
}

}  // namespace ambrelune::socle
