// The marketers the haulier carries for and the stations where its tanks unload, joined in the worker with
// their notes and invoices: each marketer with its depot, its notes, its invoices, what it owes, the notes to
// invoice and the shortages it deducts; each station with its marketer, its trips, its tariff and the
// deductions that concern it. The list and both cards are computed from this; the page never holds it.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// The rows the join reads: the trips as voyagesDeLaListe answers them, the invoices as facturesDeLaListe does,
// then the rows of the marketers, the stations, the depots, the national destinations and the company's
// overrides of them, the settings (none or one), the network's structure of essence in force (none or one)
// and its overrides.
struct RangeesDesClients {
  const Json &voyages, &factures, &marketeurs, &stations, &depots, &destinations, &surchargesDesDestinations, &reglages,
      &structures, &surchargesDesStructures;
};

// {marketeurs, stations, reglages (row or null), pret: true}
// A marketer (every one, deactivated included, by name in French order): its row, `prix_contre_plein`
// estimated by the network's price when it has none, plus `depot` ({id, nom} or null), `bons` (its trips not
// cancelled, highest note number first, with what the screens read of them: note, figures, stage, unloading,
// `station` {nom, localite} and `facture` {id, numero}, each null when absent), `factures`
// (its invoices not cancelled, oldest first then by number: {id, numero, numerotee, datee_du, etat, calcul:
// {aRecevoir, retenue}, recu, reglements: [{date_reglement, annule_le}], voyages: [{id, numero_bon, etape}]}),
// `synthese`, `aFacturer` ({prets, enAttente}) and `remboursements` (at its shortage price, 0 without one).
// A station (every one, by its short name in French order): its row plus `marketeur` ({id, nom} or null),
// `voyages` (not cancelled, note number ascending, as its marketer's `bons`), `destination` (the effective
// {id, nom, tarif} or null), `tarif` (centimes per litre, or null) and `remboursements` (its marketer's that
// concern it).
Json clientsDuTransport(const RangeesDesClients& rangees);

}  // namespace ambrelune::transport
