// What a driver's card and the settling of his statement both read of a driver and of a trip: his pay mode,
// whether a trip is at actual costs for its run, and the day it left.
#pragma once

#include <string>

#include "socle/json.h"

namespace ambrelune::transport {

// A ChauffeurVu paid a fixed salary and mission expenses.
bool payeAuSalaire(const Json& chauffeur);
// A note at actual costs that carries its run's allowance (`forfait_compte` not false).
bool avanceAuxFraisReels(const Json& voyage);
// "02/10": the loading day, else the note day.
std::string jourDuDepart(const Json& voyage);

}  // namespace ambrelune::transport
