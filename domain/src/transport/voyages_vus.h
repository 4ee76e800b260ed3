// The trips and the invoices as the haulier's screens use them, joined from the rows the device read:
// each trip with its stage, figures, invoice, run and voucher stages; each invoice with its trips, its
// calculation, its state and its payments. One call per answer of the live queries; nothing here reads
// a clock or the database. A mistyped column is a caller's mistake: std::invalid_argument.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `donnees`: `aujourdhui`; `reglages` (the settings row, or null); `voyages` (in the order shown);
// `etapes` (voucher stages by `rang`); `lignes` (invoice lines not taken off); `factures` (every invoice);
// `reglements` (`facture_id` and `montant` of the payments not cancelled); `stations`, `destinations`
// (effective), `camions`, `chauffeurs`, `marketeurs` (shortage price estimated). Answers, in the order of
// `voyages`, each trip's columns plus `etape`, `manquant`, `transport`, `facturable` (never for the
// company's own marketer), `station`, `destination`, `camion`, `chauffeur`, `marketeur` (rows or null),
// `facture` (the invoice not cancelled that carries the note, its number reading NUMERO_A_VENIR while the
// server has not given it; null when none), `factureEtat`, `retourEnRetard`, `forfait_compte`, `duTrajet`
// (the other trips of its run, not cancelled) and `etapes`.
Json voyagesVus(const Json& donnees);

// Where a trip as voyagesVus answers it goes: its destination's name, else its station's locality.
std::string_view ouIlVa(const Json& vu);

// `donnees`: `factures` (in the order shown); `lignes` (not taken off); `reglements` (every payment, by day
// then creation); `voyages` (as voyagesVus answers them); `reglages`; `marketeurs`. Answers, in the order of
// `factures`, each invoice's columns (`numero` reading NUMERO_A_VENIR while not given) plus `numerotee`,
// `marketeur`, `voyages` (its trips by note number), `ligneDuVoyage` (trip id → line id), `calcul`, `etat`,
// `reglements` (cancelled ones included) and `recu` (the payments not cancelled).
Json facturesVues(const Json& donnees);

}  // namespace ambrelune::transport
