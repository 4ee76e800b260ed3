// The rule of a trip (`voyages`), run before each local write and at upload: the paper note and its
// records, the allowance and the driver's pay (fixed once settled to the driver), a run of several
// notes, then loading, unloading (entered twice on two devices: the first entry's mark stays) and the
// return slip, each in that order; and the rule of a trip's stages of vouchers (`etapes_voyage`).
#pragma once

#include "socle/regle_table.h"

namespace ambrelune::transport {

socle::ReponseRegle regleVoyage(const socle::ArgumentsRegle& arguments);
socle::ReponseRegle regleEtapeVoyage(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
