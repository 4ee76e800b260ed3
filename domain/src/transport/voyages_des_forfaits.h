// The trips each allowance line of the travel-costs screen names, computed in the worker over every trip,
// and the figure of the allowances handed out over the lines shown.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// `voyages`: `id`, `numero_bon`, `date_bon`, `destination_id`, `trajet_id`, `cree_le`, the progress
// columns, `forfait_litres`, `forfait_prix_litre`, `forfait_frais_route` → for each destination's id, and
// for "unique" (every trip): `voyages` (the trips not cancelled by note number, `id` and `numero_bon`),
// `remis` (what their allowances add up to, each run's once), `mois` (the months of their notes, in
// order, each once) and `aCharger` (those not loaded yet, `id` and `numero_bon`).
Json voyagesDesForfaits(const Json& voyages);

// Over the entries of `voyagesDesForfaits` of the lines shown: `montant` and the line under it (the count
// of trips, the months of their notes, the short numbers of those not loaded yet followed by "compris").
Json forfaitsRemisDesLignes(const Json& entrees);

}  // namespace ambrelune::transport
