// Reading the change log for the sync stream: the rows whose `version` is past a position and the
// tombstones numbered past it, in the order of their numbers (the company's sequence, then the national
// one), written as the stream's lines and closed by a checkpoint. Runs inside the caller's read
// transaction on the company file, so that the checkpoint, the device's write checkpoint and the
// changes are one snapshot.
#pragma once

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

// Sends every change after `depuis` (without it: every row, and no tombstone), then the checkpoint of
// `jusqua` (the snapshot's positionActuelle) carrying `dernierLotDecide`, in pieces of some kilobytes.
// False when `envoyer` failed.
bool envoyerLesChangements(Connexion& connexion, const std::optional<Position>& depuis, const Position& jusqua,
                           std::int64_t dernierLotDecide, const Envoyer& envoyer);

}  // namespace ambrelune::serveur
