#include "socle/etats.h"

namespace ambrelune::socle {

Json enJson(std::span<const EtatNomme> etats) {
  Json json = Json::object();
  for (const EtatNomme& e : etats) json[std::string(e.cle)] = Json{{"court", e.nom.court}, {"long", e.nom.long_}};
  return json;
}

}  // namespace ambrelune::socle
