// Deciding one uploaded lot, inside the one write transaction its caller opened: each write is replayed
// in order with the same rules as on the device (`rejouer` with `REGLES`), later writes seeing the rows
// of earlier ones. Accepted: every write is stored with the server's stamps, a creation receives the
// numbers the server gives, and the gestures a write makes are noted in the journal under the session's
// person. Refused: nothing of the lot is stored; one `envois_refuses` row says which write was refused
// and why, and comes back to the device through the download stream; each of its texts keeps within
// its column's bound, as every row does, so that its line fits the stream whatever the lot held. A lot
// of more than ECRITURES_PAR_LOT_MAX writes is refused whole. Either way the decision is remembered,
// and a lot decided before is answered from memory without being replayed. A lot never decided whose
// number does not come next after the device's checkpoint is not heard at all.
#pragma once

#include <optional>

#include "remontee/lots_recus.h"
#include "socle/ecriture.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// Whether the lot is accepted, or none when its number is not one the device may send (see
// lots_decides.h): nothing is stored then. The context comes from the session and the server's rows,
// never from the body. Throws only on a database failure, which must roll the caller's transaction back.
std::optional<bool> deciderDuLot(Connexion& connexion, const LotRecu& lot, const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::serveur
