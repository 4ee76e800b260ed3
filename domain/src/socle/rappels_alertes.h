// Alert reminders: a person sets one alert aside for some days (a `rappels_alertes` row, hers alone, on
// all her devices); every alert list and counter then leaves it out for her. Also the one word that
// states an alert's urgency.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "socle/catalogue.h"
#include "socle/regle_table.h"

namespace ambrelune::socle {

inline constexpr int JOURS_DU_RAPPEL = 7;

// "{nature}:{cible}": what recognises the same alert from one day to the next.
std::string signatureDuRappel(std::string_view nature, std::string_view cible);

// From one person's reminders: each signature set aside on `jour` (a reminder whose `jusquau` comes
// after the day, as text), with the latest such `jusquau`.
std::map<std::string, std::string> signaturesRappelees(const std::vector<Ligne>& rappels, std::string_view jour);

// The rule of `rappels_alertes`: one's own reminder, saying its alert, for a day not before it was set.
ReponseRegle regleRappelAlerte(const ArgumentsRegle& arguments);

// The word of an alert's urgency, from its nature and its gravity (`er` or `al`).
std::string_view motDeLAlerte(std::string_view nature, std::string_view gravite);

}  // namespace ambrelune::socle
