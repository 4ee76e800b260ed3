// What the business bringers' list shows, computed beside the notes: the figures of the current month
// (to today) and the previous one, every active person's row with their deals and the two months'
// commissions, the two monthly statements person by person, and the deactivated persons; then, for the
// user's search, the rows kept.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `apporteurs`: every person; `stations`: the stations naming a person; `paiements`: every payment;
// `clients` (`id`, `nom`, `genre`), `destinations` and `produits` (`id`, `nom`); `bons`: the notes naming
// a person with their number columns (the unnumbered ones are left out); `reglages`: the settings row or
// null. {`chiffres`, `mois` (the two month columns' headings), `personnes`, `releves`, `desactivees`}.
Json ecranDesApporteurs(const Json& apporteurs, const Json& stations, const Json& paiements, const Json& clients,
                        const Json& destinations, const Json& produits, const Json& bons, const Json& reglages,
                        std::string_view aujourdhui);

// The rows of `ecranDesApporteurs` whose person's name, or one of whose stations' or their clients'
// names, holds the search: {`personnes`, `vide` (the empty table's sentence, or null)}.
Json listeDesApporteurs(const Json& ecran, std::string_view recherche);

}  // namespace ambrelune::marketeur
