// The haulier invoices' computations and lots over the bridge, joined into the haulier's group.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDesFacturesTransport();

}  // namespace ambrelune::pont
