// The haulier's home as its screen shows it, computed in the worker over the trips and invoices as the lists
// read them: the four tiles with their figures and sentences, and what to do today, each carried note once
// with what it awaits. Nothing here reads a clock: the day is handed in.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `voyages` as voyagesDeLaListe answers them (most recent note first), `factures` as facturesDeLaListe does.
//   {introduction (the date, then what the home holds), tuiles: [{libelle, valeur, phrase, alerte, vers}] (in progress,
//   to return, to invoice, to receive),
//    aFaire: [{id, ton, icone, titre (Phrase), detail, gestes: [{libelle, vers}]}]}
// `vers`: {ecran: "voyage", id} | {ecran: "voyages", onglet} | {ecran: "nouvelle"} | {ecran: "factures", onglet}.
// `alerte`: the tile's sentence is a warning. Cancelled trips count nowhere.
Json accueilTransport(const Json& voyages, const Json& factures, std::string_view aujourdhui);

}  // namespace ambrelune::transport
