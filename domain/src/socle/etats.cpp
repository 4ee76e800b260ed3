#include "socle/etats.h"

#include <stdexcept>
#include <string>

namespace ambrelune::socle {

const NomDEtat& nomDEtat(std::span<const EtatNomme> etats, std::string_view cle) {
  for (const EtatNomme& e : etats) {
    if (e.cle == cle) return e.nom;
  }
  throw std::invalid_argument("pas d'état « " + std::string(cle) + " » dans cette table");
}

Json enJson(std::span<const EtatNomme> etats) {
  Json json = Json::object();
  for (const EtatNomme& e : etats) json[std::string(e.cle)] = Json{{"court", e.nom.court}, {"long", e.nom.long_}};
  return json;
}

}  // namespace ambrelune::socle
