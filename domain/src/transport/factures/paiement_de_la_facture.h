// The block "Le paiement" of a haulier invoice's card: what it still waits for, the settlements it received
// (cancelled ones crossed out with their reason) and what the form of a new settlement starts with, written
// from the invoice as facturesVues answers it.
#pragma once

#include "socle/json.h"

namespace ambrelune::transport {

// `facture`: one invoice as facturesVues answers it; `reglage`: the settings' row, or null. Null when the
// invoice is cancelled. Otherwise
//   {pastille: {libelle, ton}, reglements: [{id, texte, annule: " · annulé : {motif}" | null,
//    question: the cancel question's title | null}], formulaire: {mode (the marketer's), montant (what
//    remains written, "" when nothing), prix (the voucher litre price written, "" when none), aide} | null
//    once paid}.
Json paiementDeLaFacture(const Json& facture, const Json& reglage);

}  // namespace ambrelune::transport
