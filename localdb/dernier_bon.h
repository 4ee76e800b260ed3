// What the issuing desk tells the server with every credentials request and every upload: the year and
// number of its highest numbered delivery note, so that a change of issuing desk knows whether the
// former one still holds unsent numbered notes.
#pragma once

#include "localdb/connexion.h"

namespace ambrelune::localdb {

// Null on a device that is not the issuing desk; on the issuing desk {"annee", "numero"} of the
// numbered note with the highest year, then the highest number, or null when there is none.
Json dernierBon(Connexion& connexion, bool emetteur);

}  // namespace ambrelune::localdb
