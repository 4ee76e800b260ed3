// How every rule tells which columns a write really changes: null and absent are the same, and two
// instants are the same when they denote the same moment, however each is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::socle {

// Identical values are the same (numbers by value); two texts that both begin like an instant
// (yyyy-mm-dd, "T" or a blank, hh:mm) are the same when both read as instants of the same moment;
// anything else differs: 0 and false differ, 1 and "1" differ. Pass null for an absent value.
bool memeValeur(const Json& a, const Json& b);

// The columns of `donnees` whose value differs from the row's, in the order of `donnees`; all of them
// when there is no row before.
std::vector<std::string> colonnesChangees(const std::optional<Json>& avant, const Json& donnees);

}  // namespace ambrelune::socle
