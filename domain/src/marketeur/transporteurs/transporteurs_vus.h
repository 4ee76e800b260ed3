// The carriers as the zone's screens read them, computed once in the worker beside the notes and the
// invoices and kept there until one of their tables changes: each carrier with its active fleet, its
// numbered notes not cancelled, their litres, its invoices with their money and state, and its notes on
// no invoice. Notes stand as their positions in the notes handed in (the list and the card are given
// the same notes), so that the notes are held once.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// The rows of the zone's statements: every carrier, truck and driver; the notes as the lists read them
// (lignesDesBonsVus: `numeroComplet` and the note's columns, `prix_vente` included); the carrier invoices,
// every invoice line, and the payments not cancelled of carrier invoices, oldest first.
// Held by reference: the caller's rows outlive the computation.
struct RangeesDesTransporteurs {
  const Json &transporteurs, &camions, &chauffeurs, &bons, &factures, &lignes, &paiements;
};

// Every carrier, deactivated ones too, by name in French order:
//   {transporteur, camions, chauffeurs (active rows: for the company's own transport, `propre` 1, those
//    without carrier), bons (positions, by `date_bon` then `numero`, most recent first), litres,
//    factures: [{facture, bons (positions, oldest first), argent ({net, paye}: calculerLaFactureRecue's
//    `aRecevoir` with the invoice's kept key, and payeSurLaFacture), etat, enAttente, paiements}] (most
//    recently received first), sansFacture
//    (positions, most recent first)}
Json transporteursVus(const RangeesDesTransporteurs& rangees);

}  // namespace ambrelune::marketeur
