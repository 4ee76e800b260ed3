// Every client as the screens see it, from the company's rows read once: its stations in their order,
// its numbered notes, its settlements, invoices and orders, its situation and its orders to handle, and
// the company's unpaid sales on credit that the alerts of the day read. Rows are answered as positions
// in the lists given, so the page keeps its own rows; computed on each call, never stored.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `societe`:
// - `clients` (`id`, `nom`, `genre`), `stations` (`id`, `client_id`, `nom`, `actif`, `cree_le`, the two
//   discounts), `bons` (every note, numbered or not, as BonDeLaSituation with `produit_id`), `factures`
//   (FactureDuClientEntree with the notes known here, cancelled ones included: an invoice not cancelled
//   is the current invoice of its notes), `reglements` (every settlement, most recent first),
//   `commandes` (with `client_id`), `sommiers` (with their balance; empty while they are read),
//   `contrePleins` (client id → its shortage credits);
// - `reseau` (`essence`, `gasoil`: the day's network prices, each centimes or null) and `aujourdhui`.
// Answers `clients`: one per client, station companies first, then the others, each group by name in
// French order: `rang` (its place in `clients`), `stations` (active) and `toutesLesStations` (positions
// in `stations`, the oldest first), `station` (the first active, else the first, else null), `bons` (its
// numbered notes), `reglements` (not cancelled) and `tousLesReglements`, `factures`, `commandes`
// (positions, in the order given), `situation` (SituationClient) and `aTraiter` (CommandeATraiter, each
// priced at the day's network price of its product less its station's discount); and `credits`: every
// unpaid sale on credit, client after client.
Json clientsVus(const Json& societe);

// The `credits` of clientsVus alone, from what they read of the company: `clients`, `factures`,
// `reglements`, `contrePleins` and `aujourdhui` as there.
Json creditsDesClients(const Json& clients, const Json& factures, const Json& reglements, const Json& contrePleins,
                       std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
