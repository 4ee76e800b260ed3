// The lots the server has decided, per device: a device sends a lot again when the answer to an
// earlier try was lost, and the server answers it from here without replaying it. A lot is known by its
// id and the fingerprint of its writes together: the same id with other writes (a device whose local
// database was rebuilt numbers its lots afresh) is another lot. Runs inside the lot's transaction.
// Each device's write checkpoint, the highest lot number it had decided, goes down its sync stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// The fingerprint of a lot's writes, in their order.
std::string empreinteDesEcritures(const std::vector<socle::Ecriture>& ecritures);

// Whether that lot was accepted, or none when it was never decided.
std::optional<bool> decisionConnue(Connexion& connexion, std::string_view appareilId, std::string_view lotId,
                                   std::string_view empreinte);
// Also raises the device's write checkpoint to the lot's number, when its id is one (decimal digits).
void noterLaDecision(Connexion& connexion, std::string_view appareilId, std::string_view lotId,
                     std::string_view empreinte, bool accepte, std::string_view instant);
// The device's write checkpoint: 0 before its first decided lot.
std::int64_t dernierLotDecide(Connexion& connexion, std::string_view appareilId);

}  // namespace ambrelune::serveur
