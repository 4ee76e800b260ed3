// "Le prix de vos stations" on the reference data screen: each station of the active clients at the
// network price less its discount, in words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct PrixDeLaStation {
  std::string stationId;
  std::string clientId;
  std::string nom;     // the station's name
  std::string detail;  // "Kaloum, Coyah, industriel · 50,00 de moins · gasoil 11 200,00"
  std::string prix;    // the network price less the petrol discount, per litre
};

// The active clients (`actif` 1) by short name in French order, each one's active stations in their
// order. The detail: the client's short name and ", " when the station's name differs from the client's,
// the destination's name (from `nomsDesDestinations`, id to name; the id when unknown), ", industriel"
// for an industrial client, " · ", "le même prix" for no petrol discount, else "{discount} de moins";
// then " · gasoil {price}" when the diesel discount differs from the petrol one.
std::vector<PrixDeLaStation> prixDesStations(const Json& clients, const Json& stations,
                                             const Json& nomsDesDestinations, std::int64_t prixDuReseau);

}  // namespace ambrelune::marketeur
