// A settings entry in business words: the settings it changed, each by its name in a sentence, and the
// settings screen to go to (the print settings for the printed note's). The writes are those
// `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireReglages(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
