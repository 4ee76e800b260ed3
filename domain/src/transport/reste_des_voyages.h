// What a truck's trips leave the haulier once the driver is paid and the road is covered: the driver's
// bonus and mission expenses, then the allowance, or the actual costs (the advance standing for them
// while nothing is entered). No shortage is deducted here: what is charged to the driver is withheld
// from him (the profitability table deducts the shortage left to the haulier).
#pragma once

#include <cstdint>

#include "socle/json.h"

namespace ambrelune::transport {

// 0 for a note that does not carry its run's allowance; else its vouchers at their price plus the road.
std::int64_t forfaitDuVoyage(const Json& voyage);
// A note not carrying the allowance leaves its whole transport.
std::int64_t resteDuVoyage(const Json& voyage);
// The sum over the trips not cancelled.
std::int64_t resteDesVoyages(const Json& voyages);

}  // namespace ambrelune::transport
