// The travel-costs table: one row per destination with its allowance, their order, the highest one, the
// value of a stage of vouchers, and what the allowances handed out on trips add up to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "transport/forfait_du_voyage.h"

namespace ambrelune::transport {

// The key of the single allowance, the one with no destination.
inline constexpr std::string_view FORFAIT_UNIQUE = "unique";

struct LigneDeForfait {
  std::string destinationId;
  ForfaitDeDestination forfait;
  bool pasRegle = true;  // the total is 0: no litres, no road expenses

  bool operator==(const LigneDeForfait&) const = default;
};

LigneDeForfait ligneDeForfait(std::string destinationId, const Json& forfait, const Json& etapes,
                              std::int64_t prixLitre);
Json enJson(const LigneDeForfait& ligne);

// A new list of the rows (each with `forfait.total` and `nom`): highest total first, then by name in
// French order.
Json ordreDesForfaits(const Json& lignes);
// The row of highest total among those above zero, the first met on a tie; null when none is set.
Json forfaitLePlusEleve(const Json& lignes);
std::int64_t valeurDeLEtape(std::int64_t litres, std::int64_t prixLitre);
// What the allowance form offers to add: the destinations (`id`, `depot_id`, `nom`) whose depot is that of
// one of the marketers served (`depot_id`) or of the destination of one of the delivered stations
// (`destination_id`), without a line yet (`cles`), by name in French order.
Json destinationsAAjouter(const Json& destinations, const Json& marketeurs, const Json& stations, const Json& cles);
// The allowances of the trips not cancelled whose `forfait_compte` is not false.
std::int64_t forfaitsRemis(const Json& voyages);

}  // namespace ambrelune::transport
