#pragma once

// What the haulier's menu and alerts read of the trips, computed in the worker over the trips as the lists
// see them (voyagesDeLaListe), so that no screen needs the whole trip table on the page.

#include "socle/json.h"

namespace ambrelune::transport {

// The menu's counters: {"enCours": trips to load or on the road, "aFacturer": trips to invoice}.
Json compteursDesVoyages(const Json& voyages);

// The trips whose return slip is awaited, the only ones an alert can name, as the alerts read them: `id`,
// `numero_bon`, `date_bon`, `charge_litres`, `charge_le`, `depote_litres`, `depote_le`, `bon_signe`,
// `retour_remis_le`, `annule_le`, `facture` (its invoice's number, or null) and `marketeur` ({nom}, or null:
// what the alerts list names).
Json voyagesDesAlertes(const Json& voyages);

}  // namespace ambrelune::transport
