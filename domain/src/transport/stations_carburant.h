// The fuel stations that take the haulier's vouchers (`stations_carburant`): their rule. A name is
// unique in the company, compared in French blind to case and accents.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleStationCarburant(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
