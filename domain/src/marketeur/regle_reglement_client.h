// The rule of client settlements: what a new settlement may pay and how, and the only changes a
// settlement takes afterwards (a received cheque's cashing day, noted or removed; its cancellation with
// a reason). Money beyond what an invoice is due is accepted with an alert: it becomes the client's advance.
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::marketeur {

socle::ReponseRegle regleReglementClient(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
