// The server's state of each row that this device's pending writes changed, kept until the server has
// decided every lot that changed it (see protocole.h). One copy per row: the row as the server last
// gave it (null: absent there) and the last lot that changed it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "localdb/connexion.h"
#include "localdb/ligne_paquet.h"
#include "socle/catalogue.h"

namespace ambrelune::localdb {

// Inside the lot's transaction, for each change it queues: the first lot to change the row keeps
// `avant` (the row before it, nothing when absent); every lot notes itself as the last.
void garderCopie(Connexion& connexion, std::string_view table, std::string_view id,
                 const std::optional<socle::Ligne>& avant, std::int64_t lot);

// Whether any row is waiting for the server's decision.
bool copiesEnAttente(Connexion& connexion);
// A downloaded row (nothing: a tombstone) of a row that has a copy goes into the copy, not into the
// row shown: true. False when the row has no copy.
bool mettreAJourCopie(Connexion& connexion, std::string_view table, std::string_view id,
                      const std::optional<LignePaquet>& ligne);

// Resets every row whose last lot is at most `dernierLotDecide` to its kept state, and drops its copy.
void rapprocher(Connexion& connexion, std::int64_t dernierLotDecide);

}  // namespace ambrelune::localdb
