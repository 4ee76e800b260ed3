// The pending or refused entries of supplies in business words: supply files and their papers (a
// pro-forma, a guarantee), ship arrivals, sommiers and their corrections, the depot operator's (SGP)
// position and its gaps. The writes and rows read are those `saisieDecriteMarketeur` takes.
#pragma once

#include <optional>

#include "socle/json.h"

namespace ambrelune::marketeur {

std::optional<Json> decrireDossier(const Json& ecritures, const Json& lues);
// A pro-forma or a guarantee, by the first write's table.
std::optional<Json> decrirePieceDuDossier(const Json& ecritures, const Json& lues);
std::optional<Json> decrireCorrectionDeSommier(const Json& ecritures, const Json& lues);
// A ship's arrival, with the sommiers created with it.
std::optional<Json> decrireArrivee(const Json& ecritures, const Json& lues);
std::optional<Json> decrireSommier(const Json& ecritures, const Json& lues);
std::optional<Json> decrireSituationSgp(const Json& ecritures, const Json& lues);
// A line of the SGP's position: the gap of one sommier explained.
std::optional<Json> decrireEcartSgp(const Json& ecritures, const Json& lues);

}  // namespace ambrelune::marketeur
