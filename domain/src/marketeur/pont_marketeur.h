// The marketer's exports over the bridge, one list per concern besides the main one; groupeMarketeur()
// combines them.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDesSituations();  // the management situations
Groupe exportsDeLaReprise();    // the take-over of earlier data
Groupe exportsDesClients();     // the clients' reads and the station's fields
Groupe exportsDesReglages();    // the settings screens
Groupe exportsDesListes();      // the note and order lists

}  // namespace ambrelune::pont
