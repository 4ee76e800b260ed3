#pragma once

// What the haulier's menu and alerts read of the trips, computed in the worker over the trips as the lists
// see them (voyagesDeLaListe), so that no screen needs the whole trip table on the page.

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// The menu's counters: {"enCours": trips to load or on the road, "aFacturer": trips to invoice}.
Json compteursDesVoyages(const Json& voyages);

// The trips whose return slip is awaited, the only ones an alert can name, as the alerts read them: `id`,
// `numero_bon`, `date_bon`, `charge_litres`, `charge_le`, `depote_litres`, `depote_le`, `bon_signe`,
// `retour_remis_le`, `annule_le`, `facture` (its invoice's number, or null) and `marketeur` ({nom}, or null:
// what the alerts list names).
Json voyagesDesAlertes(const Json& voyages);

// The day's alerts, computed once for the menu, the bell, the home and the alert list: null while the
// settings' rows (`reglages`: none or one) are empty, their thresholds driving them; else {alertes: as
// alertesTransport answers them, liste: as alertesDeLaListe says them}. `camions` and `papiers`: the
// company's trucks and their papers, the current ones kept as camionsVus does; `voyages` as
// voyagesDesAlertes answers them.
Json alertesTransportDuJour(const Json& reglages, const Json& camions, const Json& papiers, const Json& chauffeurs,
                            const Json& voyages, std::string_view aujourdhui);

}  // namespace ambrelune::transport
