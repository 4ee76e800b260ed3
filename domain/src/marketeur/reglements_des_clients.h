// What the client-payments screen reads of every client: the invoices of all accounts in one list, what
// waits first, and for each client its settlements that count, those cancelled, and its orders still in
// progress (a cheque handed over with one of them pays the invoices of its notes).
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `clients`: for each client, `compte` (its account, `compteDuClient` as JSON: `factures` with their
// `facture.bons` and `reste`), `reglements` (all its settlements), `commandes` (its orders) and `bons`
// (its notes: `id`, `bon_commande_id`, `quantite_litres`, `annule_le`). Answers positions in those lists:
// `factures`, every account's invoice as {client, facture}, the latest day first, then for one day the
// invoice not numbered yet first, then the higher number first; and per client `reglements` (not
// cancelled), `annules` and `commandes` (in progress: not cancelled, and litres left to deliver, or a
// note not cancelled that is on no invoice or on one that leaves something to pay).
Json facturesEtReglements(const Json& clients);

}  // namespace ambrelune::marketeur
