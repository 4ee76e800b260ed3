// What the haulier owes the fuel stations that took its vouchers (`paiements_stations_carburant` pays
// them): the vouchers of the loaded trips that carry their run's allowance in vouchers, at each trip's
// own frozen price, less the payments not cancelled. A payment is never changed: it is cancelled with
// its reason and noted again.
#pragma once

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::transport {

// `voyages` (progress columns, `id`, `carburant_en`, `forfait_prix_litre`, `forfait_compte`), `etapes`
// (`voyage_id`, `station_carburant_id`, `litres`), `paiements` (`station_carburant_id`, `montant`,
// `annule_le`) → {station id: {litres, utilises, paye, aPayer, voyages}}.
Json bonsDesStations(const Json& voyages, const Json& etapes, const Json& paiements);
// The same over the trips as stored, with `trajet_id` and `cree_le` in place of `forfait_compte`: each run's
// allowance counts once (`forfaitsQuiComptent`).
Json bonsDesStationsDesVoyages(Json voyages, const Json& etapes, const Json& paiements);

socle::ReponseRegle reglePaiementStationCarburant(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::transport
