// The lots the server has decided, per device: a device sends a lot again when the answer to an
// earlier try was lost, and the server answers it from here without replaying it. A lot is known by its
// number; the fingerprint of its writes tells a resend from the same number come back with other
// writes, which is answered the same way (a device refused an answer would block its queue on it)
// and leaves its trace in the server's log. Each device's write checkpoint, the highest lot number it had decided, goes down its sync stream and
// tells the device which of its lots are decided; it only ever rises, and a lot the server never decided
// is heard only when it comes next after it, so that no device can declare decided lots it has not sent.
// Runs inside the lot's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// How far beyond its checkpoint a device's next lot may be numbered. A device numbers its lots one after
// another and resumes after its checkpoint when it rebuilds its database, so its next lot is the
// checkpoint plus one; the room covers a server file brought back from a copy that misses the device's
// latest lots.
inline constexpr std::int64_t AVANCE_DES_LOTS_MAX = 10'000;

// The fingerprint of a lot's writes, in their order.
std::string empreinteDesEcritures(const std::vector<socle::Ecriture>& ecritures);

struct DecisionConnue {
  bool accepte;
  bool memesEcritures;  // false: the number was decided for other writes
};

// That lot's decision, or none when its number was never decided.
std::optional<DecisionConnue> decisionConnue(Connexion& connexion, std::string_view appareilId, std::int64_t lot,
                                             std::string_view empreinte);
// Whether a lot never decided may bear that number: above the device's checkpoint, by at most
// AVANCE_DES_LOTS_MAX. A device's first lot may bear any: its database may hold lots numbered while it
// was known under an earlier identity.
bool numeroAttendu(Connexion& connexion, std::string_view appareilId, std::int64_t lot);
// Also raises the device's write checkpoint to the lot's number.
void noterLaDecision(Connexion& connexion, std::string_view appareilId, std::int64_t lot, std::string_view empreinte,
                     bool accepte, std::string_view instant);
// The device's write checkpoint: 0 before its first decided lot.
std::int64_t dernierLotDecide(Connexion& connexion, std::string_view appareilId);

}  // namespace ambrelune::serveur
