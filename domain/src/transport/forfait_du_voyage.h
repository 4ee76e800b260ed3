// The travel allowance: what the driver receives for a destination (its stages of fuel vouchers and its
// road expenses), what a trip's copy of it is worth, and the one allowance a run of several notes pays.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

// The allowance row a destination's trips take: the company's single allowance (no destination) when its
// settings say `forfait_par` is `unique`, else the destination's own; null when there is none.
// `reglages`: the settings row or null.
Json forfaitQuiSApplique(const Json& forfaits, const Json& reglages, std::string_view destinationId);
// The stage rows of that allowance (none for null).
Json etapesDuForfait(const Json& etapes, const Json& forfait);

// What a new trip to a destination copies: the allowance's figures at the settings' vouchers price, its
// fuel in money only when the allowance says so, whether it is worth anything (`regle`) and is the single
// allowance (`unique`), its prime and mission costs (0 without allowance), and the costs at actual costs
// only when the settings say so.
struct ForfaitPropose {
  ForfaitDeDestination forfait;
  std::string carburantEn;
  bool regle = false;
  bool unique = false;
  std::int64_t prime = 0;
  std::int64_t fraisMission = 0;
  std::string fraisAu;
};
ForfaitPropose forfaitPropose(const Json& forfaits, const Json& etapes, const Json& reglages,
                              std::string_view destinationId);
// The allowance's members, then `carburantEn`, `regle`, `unique`, `prime`, `fraisMission`, `fraisAu`.
Json enJson(const ForfaitPropose& propose);

// Whether the trip carries its run's allowance: unless `forfait_compte` is false (or 0).
bool forfaitCompte(const Json& voyage);

// The trip's own copy: its vouchers at its frozen price, plus its road expenses.
std::int64_t totalDuForfait(const Json& voyage);

// The ids of the trips whose allowance counts: one per run (`trajet_id`, else the trip's own id),
// cancelled trips left out. Each run is walked head first, then by `cree_le` (as instants), then by id,
// whatever the order given; the carrier changes only for a strictly greater `totalDuForfait`.
std::set<std::string> forfaitsQuiComptent(const Json& voyages);

}  // namespace ambrelune::transport
