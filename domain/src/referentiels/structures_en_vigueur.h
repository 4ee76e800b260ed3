// Which price structure applies on a day, and when the structures were published. A structure applies
// from its `en_vigueur_le` until the next one; days are year-month-day text, compared as such.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"
#include "socle/lecteur.h"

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

// The price structure of `regimeId` and `produitId` in force on `jour` (the latest `en_vigueur_le` not
// after it) as the company sees it (`structureEffective`, with the first override of that structure
// among `surcharges`); nothing when none is in force. The reader's form counts only the override of
// company `abonneId`.
std::optional<Json> structureDuJour(const Json& structures, const Json& surcharges, std::string_view regimeId,
                                    std::string_view produitId, std::string_view jour);
std::optional<Json> lireStructureDuJour(const socle::Lecteur& lecteur, std::string_view abonneId,
                                        std::string_view regimeId, std::string_view produitId, std::string_view jour);

}  // namespace ambrelune::referentiels
