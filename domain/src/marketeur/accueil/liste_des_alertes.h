// The sentences of the alert list around its alerts: the thresholds that raise them, and when the first
// alert the person set aside comes back.
#pragma once

#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// "Seuils : écart 500 L, sommier bas 20 000 L, rappel 7 jours avant l'échéance", the low threshold by
// product when they differ ("sommier bas essence 20 000 L, gasoil 15 000 L"); `reglages`: the settings row.
std::string seuilsDesAlertes(const Json& reglages);

// " 2 alertes rappelées : la première revient le 16/11." over the days the alerts set aside come back
// (days or instants); "" for none.
std::string alertesRappelees(const std::vector<std::string>& retours);

}  // namespace ambrelune::marketeur
