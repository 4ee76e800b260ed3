// Every client as the screens see it, from the company's rows read once: its stations in their order,
// its numbered notes, its settlements, invoices and orders, its situation and its orders to handle, and
// the company's unpaid sales on credit that the alerts of the day read. Rows are answered as positions
// in the lists given, so the page keeps its own rows; computed on each call, never stored.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/clients/situation_client.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

using Rangs = std::vector<std::size_t>;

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

// One client of clientsVus before it is written as JSON: positions as there, its situation and its orders
// to handle as values.
struct ClientParcouru {
  std::size_t rang;
  const Rangs& stations;
  const Rangs& toutesLesStations;
  std::optional<std::size_t> station;
  const Rangs& bons;
  const Rangs& reglements;
  const Rangs& tousLesReglements;
  const Rangs& factures;
  const Rangs& commandes;
  SituationClient situation;
  std::vector<CommandeATraiter> aTraiter;
};
// The rows as the worker reads them: `clients`, `stations`, `bons` (the notes with their full numbers,
// lignesDesBonsVus), `factures` and `lignes` (the client invoices and their lines), `reglages` (the
// settings row, for the prefix), `reglements`, `commandes`, `sommiers` (with their balance), and what
// the counter-fills read: `bonsRetenus`, `lignesTransporteur`, `facturesTransporteur`.
struct LignesDesClients {
  const Json& clients;
  const Json& stations;
  const Json& bons;
  const Json& factures;
  const Json& lignes;
  const Json& reglages;
  const Json& reglements;
  const Json& commandes;
  const Json& sommiers;
  const Json& bonsRetenus;
  const Json& lignesTransporteur;
  const Json& facturesTransporteur;
};

// What parcourirLesClients reads, as clientsVus's `societe` names it, each list held by the caller.
struct SocieteDesClients {
  const Json& clients;
  const Json& stations;
  const Json& bons;
  const Json& factures;
  const Json& reglements;
  const Json& commandes;
  const Json& sommiers;
  const Json& contrePleins;
  const Json& reseau;
  std::string_view aujourdhui;
};
// What clientsVus reads computed from the worker's rows: the invoices as the account reads them
// (facturesDuClientEntree, under the settings' prefix, their notes with `colonnes`) and the withheld
// counter-fills by client.
struct ComptesDesLignes {
  Json factures;
  Json contrePleins;
};
ComptesDesLignes comptesDesLignes(const LignesDesClients& lignes, ColonnesDesBons colonnes = ColonnesDesBons::toutes);

// Visits every client of `societe` in clientsVus's order.
void parcourirLesClients(const SocieteDesClients& societe, const std::function<void(ClientParcouru&)>& visiter);

// The `credits` of clientsVus alone, from what they read of the company: `clients`, `factures`,
// `reglements`, `contrePleins` and `aujourdhui` as there.
Json creditsDesClients(const Json& clients, const Json& factures, const Json& reglements, const Json& contrePleins,
                       std::string_view aujourdhui);
// The same from the invoice rows, each client's made their entries by `entrees` as its turn comes: the
// company's invoices with their notes are never held at once.
Json creditsDesClients(const Json& clients, const Json& factures, const EntreesDesFactures& entrees,
                       const Json& reglements, const Json& contrePleins, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
