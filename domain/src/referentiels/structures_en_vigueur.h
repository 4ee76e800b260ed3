// Which price structure applies on a day, and when the structures were published. A structure applies
// from its `en_vigueur_le` until the next one; days are year-month-day text, compared as such.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "socle/json.h"

namespace ambrelune::referentiels {

// The distinct effective dates, most recent first.
std::vector<std::string> moisDesStructures(std::vector<std::string> dates);
// The first of the dates (most recent first) not after the day, or nothing when all are after it.
std::optional<std::string> structureEnVigueur(const std::vector<std::string>& datesDecroissantes,
                                              const std::string& jour);

// The latest `publiee_le` among the structures in force from `mois` (an effective date), or nothing
// when none says it.
std::optional<std::string> datePublicationDuMois(const Json& structures, const std::string& mois);
// The latest of each structure's `publiee_le`, or its `en_vigueur_le` when it was not published;
// nothing for no structure.
std::optional<std::string> derniereMiseAJour(const Json& structures);

}  // namespace ambrelune::referentiels
