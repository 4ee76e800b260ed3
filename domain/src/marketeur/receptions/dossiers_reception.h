// The rule of a supply file (`dossiers_reception`): one product of one request to SONAP, its claim and
// validated quantity in tonnes to the kilo. A file that starts with its ship has no claim, and takes
// its validated quantity without one.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle regleDossierReception(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
