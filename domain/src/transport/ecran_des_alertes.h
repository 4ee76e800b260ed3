// The haulier's alerts as the alert list and the home's "Papiers et entretiens" card show them, computed in the
// worker over the day's alerts (alertesTransportDuJour) less those the signed-in person set aside: each line's
// tone, icon and word, what it opens, the thresholds sentence and the notice of the alerts set aside.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::transport {

// `alertes`: alertesTransportDuJour's answer (null while the settings row is missing: the answer is null too);
// `rappels`: the person's reminder rows (`signature`, `jusquau`); `reglages`: the settings' rows (none or one).
//   {aTraiter: [{cle, nature, cible, ton, icone, mot, titre, detail, papier, ouvrir: {ecran, id, libelle} | null}],
//    seuils, vide: {titre, phrase} | null, avis}
// `ton`: "er" or "al"; `papier`: a paper alert, which the renewal gesture quiets; `ouvrir.ecran`: "voyage",
// "chauffeur" or "camion", in that order of preference.
Json ecranDesAlertes(const Json& alertes, const Json& rappels, const Json& reglages, std::string_view aujourdhui);

// The home's card: the alerts not set aside that concern a truck or a driver.
//   {lignes: [{cle, ton, icone, titre, detail, voir: {ecran: "chauffeur" | "camion", id}}], vide: text | null}
// Null while `alertes` is.
Json papiersEtEntretiens(const Json& alertes, const Json& rappels, std::string_view aujourdhui);

}  // namespace ambrelune::transport
