// What the truck dialogs explain: the last mileage reading before a new one, and the paper a renewal
// replaces.
#pragma once

#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// "Le dernier relevé : 120 000 km, le 09/11/2026. Le compteur ne recule pas." (without its day when it has
// none); "Aucun relevé encore sur ce camion." without a mileage. `camion`: `kilometrage`, `kilometrage_releve_le`.
std::string explicationDuReleve(const Json& camion);

// "RC 4521 AE · l'ancien finit le 30/11/2026 ; sa date reste sur la fiche du camion."
std::string explicationDuRenouvellement(std::string_view immatriculation, std::string_view valableJusquau);

}  // namespace ambrelune::transport
