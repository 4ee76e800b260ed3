// The sommiers as every marketer screen shows them (`SommierVu`): each row with its balance and what
// makes it up, and the ship that brought it. Nothing here is stored: the figures are recomputed from
// the rows each time one of them changes.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `sommiers`: the rows; `receptions`: every reception (`id`, `bateau`, `arrivee_le`); `bons`: the notes
// that draw on a sommier (`sommier_id`, `quantite_litres`, `annule_le`, `charge_le`); `corrections`:
// every correction (`sommier_id`, signed `litres`). Answers each sommier row, in the given order, plus
// `solde`, `pris` (reserved plus removed), `reserve`, `enleve`, `corrige`, `bateau` ("" when its
// reception is missing) and `arrivee_le` (null then), all as in solde_sommier.h.
Json sommiersVus(const Json& sommiers, const Json& receptions, const Json& bons, const Json& corrections);

}  // namespace ambrelune::marketeur
