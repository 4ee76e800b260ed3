// The card of a marketer the haulier carries for, computed in the worker from clientsDuTransport: its badges
// and lead, the return slips it has not handed back, four figures (what it owes, what a missing return slip
// blocks, the notes carried, the VAT it withholds), its notes with their stage and invoice, its invoices with
// their state and the notes still to invoice, its record, and the counter-full it deducts.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `clients`: as clientsDuTransport answers it; `aujourdhui` writes a day of another year with its year. Null
// when no marketer has that id; else
//   {id, nom, actif, pastilles: [{texte, ton}], lead,
//    retours: [{texte, voyageId, lien}],
//    chiffres: [{libelle, valeur, ligne, vers: {ecran: "facture", id} | {ecran: "voyages"} | null}],
//    bons: {lignes: [{id, numero, date, station, localite, litres, transport, etape: {texte, ton},
//      facture: {facture: {id, numero} | null, texte}}], total: {bons, litres, transport}},
//    factures: {lignes: [{id, numero, sous, montant, etat: {texte, ton}}], aFacturer},
//    fiche: {mode, factures: {sous, valeur}, prix},
//    contrePlein: [{titre, sous, montant}]}
Json ficheDuMarketeurTransport(const Json& clients, std::string_view id, std::string_view aujourdhui);

}  // namespace ambrelune::transport
