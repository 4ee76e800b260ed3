// The carrier invoices as the zone's screens read them, computed once in the worker beside the notes and
// kept there until one of their tables changes: each invoice with its carrier, its lines and their
// numbered notes, the shared calculation with the key the invoice kept, its money, payments, state and how
// the announced amount compares. Notes stand as their positions in the notes handed in.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// Held by reference: the caller's rows outlive the computation. `factures` by `recue_le` then `numero`;
// `lignes` by `cree_le`; `paiements` of carrier invoices, cancelled ones included, by `date_paiement` then
// `cree_le`; `bons` as the lists read them (lignesDesBonsVus); every carrier.
struct RangeesDesFactures {
  const Json &factures, &lignes, &paiements, &bons, &transporteurs;
};

// In the order of `factures`, an invoice whose carrier is not among `transporteurs` left out:
//   {facture, transporteur, lignes: [{ligne, bon (position)}] (notes by `date_bon` then `numero`; a line
//    whose note is not a numbered one of `bons` left out), calcul, argent, paiements, etat (cleDeLaFacture),
//    enAttente, comparaison}
Json facturesTransportVues(const RangeesDesFactures& rangees);

}  // namespace ambrelune::marketeur
