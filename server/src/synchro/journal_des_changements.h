// Reading the change log for the sync stream: the rows whose `version` is past a position and the
// tombstones numbered past it, in the order of their numbers (the company's sequence, then the national
// one), written as the stream's lines and closed by a checkpoint. Runs inside the caller's read
// transaction on the company file, so that the checkpoint, the device's write checkpoint and the
// changes are one snapshot.
// A turn sends a bounded piece: once it has written about `octetsMax` bytes it stops between two lines
// and answers how far each sequence went, and the next turn resumes from there in a later snapshot.
// That is sound because each line carries its row whole and the changes come in the order of their
// numbers: what changed since the earlier snapshot bears a number past the point reached, and comes
// before the checkpoint, which is that of the snapshot of the turn that ends the pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "stockage/sqlite.h"
#include "synchro/position.h"

namespace ambrelune::serveur {

// Sends bytes to the device; false once it is gone.
using Envoyer = std::function<bool(std::string_view)>;

// Where the snapshot stands.
Position positionActuelle(Connexion& connexion);

struct Envoi {
  bool recu = true;                  // false: `envoyer` failed, the device is gone
  std::optional<Position> arret;     // the turn stopped at its bound: how far each sequence was sent
  std::size_t octets = 0;            // the turn's bytes
};

// Sends every change after `depuis` in each sequence up to `jusqua` (the snapshot's positionActuelle),
// then the checkpoint of `jusqua` carrying `dernierLotDecide`, unless it stops at about `octetsMax`
// bytes; a turn that stops so ends with a step of where it stopped when `etape` (the device may apply
// there). A sequence sent from 0 sends no tombstone: the device holds none of its rows.
Envoi envoyerLesChangements(Connexion& connexion, const Position& depuis, const Position& jusqua,
                            std::int64_t dernierLotDecide, const Envoyer& envoyer, std::size_t octetsMax,
                            bool etape = false);

}  // namespace ambrelune::serveur
