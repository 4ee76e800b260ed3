// A purchase order's pending or refused entry in business words: its number, client, product,
// destination and carrier, and where to look at and correct it. The writes and rows read are those
// `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireCommande(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
