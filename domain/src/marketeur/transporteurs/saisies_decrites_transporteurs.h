// The pending or refused entries of carriers in business words: a carrier with the trucks and drivers
// written with it, a truck or driver of its own, a carrier's invoice. The writes and rows read are those
// `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireTransporteur(const Json& ecritures, const Json& lues);
// A truck or a driver, by the first write's table; none for the company's own fleet (no carrier).
std::optional<Json> decrireFlotte(const Json& ecritures, const Json& lues);
std::optional<Json> decrireFactureDeTransporteur(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
