// The computations and lots of the marketers served and the stations delivered over the bridge, joined into
// the haulier's group.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDesClientsTransport();

}  // namespace ambrelune::pont
