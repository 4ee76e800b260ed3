// The alerts of the day and the unpaid sales on credit they read, from the rows as the database worker's
// statements give them: the worker computes them once beside the rows, for the shell's counters and
// every screen that shows them, and gives the page only the alerts.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Every unpaid sale on credit (clientsVus's `credits`), from `clients` (`id`, `nom`, `genre`), the client
// invoices' rows `factures` with their `lignes` (`facture_id`, `bon_livraison_id`), `bons` (the notes with
// their full number, as lignesDesBonsVus gives them, `prix_vente` included), the settings' rows `reglages`
// (none or one: the notes' prefix), the settlements' rows `reglements` (most recent first), and what the
// withheld counter-fills read: `bonsRetenus`, `lignesTransporteur`, `facturesTransporteur`
// (contrePleinsRetenus).
Json creditsDuJour(const Json& clients, const Json& factures, const Json& lignes, const Json& bons, const Json& reglages,
                   const Json& reglements, const Json& bonsRetenus, const Json& lignesTransporteur,
                   const Json& facturesTransporteur, std::string_view aujourdhui);

// The alerts of the day as alertesMarketeur answers them, from the settings' rows `reglages` (none: no
// alert, its thresholds drive them), `sommiers` (sommiersVus), `situation` (the lines of the latest
// statement), the received invoices' rows `facturesRecues` with their `paiements` (by payment day then
// entry, cancelled ones included), `bons` (lignesDesBonsVus), `dossiers` (dossiersEnAttente) and `credits`
// (creditsDuJour).
Json alertesDuJour(const Json& reglages, const Json& sommiers, const Json& situation, const Json& facturesRecues,
                   const Json& paiements, const Json& bons, const Json& dossiers, const Json& credits,
                   std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
