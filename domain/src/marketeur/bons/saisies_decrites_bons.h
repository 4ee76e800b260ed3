// A delivery note's pending or refused entry in business words: what the entry did to the note (a
// step ticked, the arrival at the station, the print), its place, product, sommier and order, and where
// to look at and correct it. The writes and rows read are those `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireBon(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
