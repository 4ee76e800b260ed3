// The trip a printed note creates when the company carries it itself: the delivered station (when the
// transport side does not know it yet), the trip and its stages of fuel vouchers, as one lot that the
// trip rules replay like any other. Nothing when the note is not for the company's own transport.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// SourcesDuVoyageNe, as the local database holds them (rows, null when absent):
// `bon` the note; `stationDeLaCommande` its order's `station_id` (or null); `transporteur` the note's
// carrier; `voyagesDuBon` the trips whose `bon_livraison_id` is the note; `marketeurPropre` the
// company's own marketer record (`marketeurs_clients`, `propre` 1); `camion`, `chauffeur` the note's;
// `stationsLivrees` the delivered stations that may be the note's (any superset: matched here);
// `reglages` the transport settings; `forfaits` the allowances that may apply (the one with no
// destination and the note's destination's: chosen here) and `etapesForfait` their stages.
// `ids`: new ids, taken in order by the delivered station when one is created, the trip, then each
// stage; too few is a caller's mistake (std::invalid_argument).
std::vector<socle::Ecriture> ecrituresDuVoyageNe(const Json& sources, std::string_view numeroComplet,
                                                 const socle::ContexteEcriture& contexte,
                                                 const std::vector<std::string>& ids);

}  // namespace ambrelune::marketeur
