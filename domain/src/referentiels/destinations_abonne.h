// The rule of `destinations_abonne`: the company's own tariff, name and offer for one destination of the
// national grid, one row at most per destination.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::referentiels {

socle::ReponseRegle regleDestinationAbonne(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::referentiels
