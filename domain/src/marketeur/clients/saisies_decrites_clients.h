// The pending or refused entries of clients and their stations in business words. The writes and rows
// read are those `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireClient(const Json& ecritures, const Json& lues);
std::optional<Json> decrireStation(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
