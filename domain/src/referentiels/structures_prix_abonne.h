// The rule of `structures_prix_abonne`: the company's own amounts for one national price structure, one
// row at most per structure.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::referentiels {

socle::ReponseRegle regleStructurePrixAbonne(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::referentiels
