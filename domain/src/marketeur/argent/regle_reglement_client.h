// The rule of the client settlements (`reglements_clients`): what a settlement must hold on creation,
// the overpayment that becomes the client's advance, and the only changes it accepts afterwards: its
// cheque's cashing day, or its cancellation with a reason.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle regleReglementClient(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
