// The list of the marketers the haulier carries for and of the stations where its tanks unload, as its screen
// shows it, computed in the worker from clientsDuTransport: the active marketers with their depot, payment,
// invoices, notes and what they owe; the active stations with their owner, trips and the counter-full
// deducted; the deactivated records apart.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// `clients`: as clientsDuTransport answers it. Answers
//   {marketeurs: {nombre, lignes: [{id, nom, bureau, depot, paie, factures: {texte, sous}, bons: {nombre, plage},
//     aRecevoir, bloque}]},
//    stations: {nombre, note, lignes: [{id, nom, sous, proprietaire: {titre, detail}, voyages: [{id, court}],
//     deductions: [{texte, sous}], enRoute: [texte]}]},
//    desactives: {marketeurs: [{id, nom}], stations: [{id, nom}]}}
// where `bureau`, `depot`, `sous` of the invoices, `plage` and `bloque` may be null.
Json listeDesMarketeursEtStations(const Json& clients);

}  // namespace ambrelune::transport
