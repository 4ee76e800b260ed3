// The card of a station where the haulier's tanks unload, computed in the worker from clientsDuTransport: its
// badges and lead, its trips with their stage and invoice, and its record (whose client it is, its owner,
// the destination of its tariff).
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `clients`: as clientsDuTransport answers it. Null when no station has that id; else
//   {id, nom, actif, pastilles: [{texte, ton}], lead: {texte, marketeur: {id, nom} | null},
//    voyages: {titre, lignes: [{id, numero, date, litres, etape: {texte, ton}, facture: {facture, texte}}]},
//    fiche: {cliente: {aVous: bool, marketeur: {id, nom} | null}, proprietaire: {titre, detail}, destination}}
// `lead.texte` goes before the marketer's name, a link; `voyages.lignes` is empty without trips, `titre` then
// saying so.
Json ficheDeLaStationLivree(const Json& clients, std::string_view id);

}  // namespace ambrelune::transport
