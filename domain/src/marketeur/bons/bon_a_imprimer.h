// What the second and third steps of a note and the printer-absent screen say of the note: the line
// under their header, where it goes, its quantity and what its sommier keeps.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `bon`: `client_nom`, `station_nom`, `destination_nom`, `quantite_litres`; `sommier`: the note's
// sommier with its `code` and computed `solde` (this note counted), or null; `du`: the product after a
// quantity ("de gasoil"). Answers {`resume`: "{station, else client} · {destination} · {litres} L {du}",
// `lieu`: "Station" or "Client", `nom` (a leading "Station de " left out), `quantite`: "{litres} L {du}",
// `sommier`: "{code} · {litres} L" and `ilRestera`: "il restera {solde} L", both null without sommier}.
Json vueDuBonAImprimer(const Json& bon, const Json& sommier, std::string_view du);

}  // namespace ambrelune::marketeur
