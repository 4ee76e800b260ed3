// What one trip owes its driver and what remains to settle of it: his bonus or mission expenses (none
// for a note that does not carry its run's allowance: he made one journey), the difference of actual
// costs against the advance, the shortage litres withheld from him (none when he paid it on the spot),
// what he was handed for the road. Settlement lines freeze what they settled; the rest is what is due
// less those lines, the withholding counted in litres (litres withheld stay at the price of then).
#pragma once

#include <cstdint>
#include <optional>

#include "socle/json.h"

namespace ambrelune::transport {

std::int64_t duDuVoyage(const Json& voyage);
// 0 at the allowance or for a note not carrying it; null while `frais_reels` is not entered; else
// `frais_reels` − `avance`.
std::optional<std::int64_t> ecartDesFraisReels(const Json& voyage);
// Null while not unloaded; 0 when paid on the spot; else `contre_plein_litres`.
std::optional<std::int64_t> litresRetenus(const Json& voyage);
// The advance at actual costs (0 for a note not carrying the allowance), else the allowance.
std::int64_t remisPourLaRoute(const Json& voyage);

struct ResteARegler {
  std::int64_t du = 0;
  std::int64_t fraisReels = 0;
  std::int64_t retenu = 0;  // francs: `retenuLitres` at the trip's `prix_contre_plein`
  std::int64_t retenuLitres = 0;

  bool operator==(const ResteARegler&) const = default;
};
Json enJson(const ResteARegler& reste);
// Against `lignes` (settlement lines: `du`, `frais_reels`, `retenu_litres`).
ResteARegler resteARegler(const Json& voyage, const Json& lignes);
// Against the trip's own lines (`reglements`).
ResteARegler resteARegler(const Json& voyage);
std::int64_t netDuReste(const ResteARegler& reste);
// Nothing due, no difference, no litres withheld.
bool resteNul(const ResteARegler& reste);

}  // namespace ambrelune::transport
