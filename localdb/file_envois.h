// The upload queue, in the database beside the rows: one entry per recorded change, numbered in entry
// order, each belonging to the write transaction (lot) that made it. A lot leaves the queue whole, the
// oldest first, once the server has decided it; its `saisies_locales` row leaves with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localdb/connexion.h"
#include "socle/ecriture.h"

namespace ambrelune::localdb {

// A recorded change: `op` PUT (a row inserted, with its columns), PATCH (a row updated, with the
// columns the update changed) or DELETE; `type` the table; `id` the row.
struct Changement {
  std::string op;
  std::string type;
  std::string id;
  Json data;  // null for DELETE

  bool operator==(const Changement&) const = default;
};

struct LotEnAttente {
  std::int64_t lot = 0;
  std::vector<socle::Ecriture> ecritures;  // one per change, in entry order
  std::optional<std::string> saisiLe;      // when the lot was entered on this device

  bool operator==(const LotEnAttente&) const = default;
};

// Inside the write transaction of the lot.
void enfiler(Connexion& connexion, std::int64_t lot, const Changement& changement);
// The oldest lot of the queue, or nothing when it is empty.
std::optional<LotEnAttente> prochainLot(Connexion& connexion);
// Every lot of the queue, in entry order: what the pending-lots watch shows.
std::vector<LotEnAttente> lotsEnAttente(Connexion& connexion);
// Takes the lot out of the queue, with its `saisies_locales` row, in one transaction; false when the
// queue did not hold it.
bool terminerLot(Connexion& connexion, std::int64_t lot);
std::int64_t nombreDeLotsEnAttente(Connexion& connexion);
// The tables the queue and its entry times live in: what the pending-lots watch reads.
std::vector<std::string> tablesDesEnvois();

}  // namespace ambrelune::localdb
