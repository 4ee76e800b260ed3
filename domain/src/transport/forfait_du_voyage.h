// The travel allowance: what the driver receives for a destination (its stages of fuel vouchers and its
// road expenses), what a trip's copy of it is worth, and the one allowance a run of several notes pays.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::transport {

struct EtapeDeForfait {
  std::int64_t rang = 0;
  std::string libelle;
  std::optional<std::string> lieu;
  std::int64_t litres = 0;
  std::optional<std::string> station_carburant_id;

  bool operator==(const EtapeDeForfait&) const = default;
};

struct ForfaitDeDestination {
  std::int64_t litres = 0;     // all stages together
  std::int64_t prixLitre = 0;  // the vouchers' price, centimes
  std::int64_t fraisRoute = 0;
  std::vector<EtapeDeForfait> etapes;  // by rang
  std::int64_t carburant = 0;          // the vouchers in francs
  std::int64_t total = 0;              // carburant + fraisRoute

  bool operator==(const ForfaitDeDestination&) const = default;
};

// `forfait` is the allowance row (`frais_route`) or null; `etapes` its stage rows in any order.
ForfaitDeDestination forfaitDeDestination(const Json& forfait, const Json& etapes, std::int64_t prixLitre);
Json enJson(const ForfaitDeDestination& forfait);

// Whether the trip carries its run's allowance: unless `forfait_compte` is false (or 0).
bool forfaitCompte(const Json& voyage);

// The trip's own copy: its vouchers at its frozen price, plus its road expenses.
std::int64_t totalDuForfait(const Json& voyage);

// The ids of the trips whose allowance counts: one per run (`trajet_id`, else the trip's own id),
// cancelled trips left out. Each run is walked head first, then by `cree_le` (as instants), then by id,
// whatever the order given; the carrier changes only for a strictly greater `totalDuForfait`.
std::set<std::string> forfaitsQuiComptent(const Json& voyages);

}  // namespace ambrelune::transport
