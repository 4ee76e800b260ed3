// The haulier's phone wording and what its phone screens compute in the worker, over the bridge, joined into
// the haulier's group.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDuTelephoneTransport();

}  // namespace ambrelune::pont
