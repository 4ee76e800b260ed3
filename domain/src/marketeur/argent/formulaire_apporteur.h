// The business bringer's form as the domain reads it: the stations a new person may be given (those free
// first, then those already brought, which cannot be ticked), the three choices of the amount per litre,
// and what is typed checked and read into the person's write, with the sentence that confirms it.
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `stations`: the active stations (`id`, `client_id`, `nom`, `apporteur_id`); `clients` (`id`, `nom`);
// `apporteurs` (`id`, `nom`). Each {`id`, `libelle` ("{station}, {client}", the station alone when both
// names are the same), `deja` (" · déjà {personne}" for a station a known person brought, else null)}:
// free ones first, then the others, each part by client name then station name in French order.
Json stationsAOffrir(const Json& stations, const Json& clients, const Json& apporteurs);

// The amounts offered: {`valeur` ("5000", "2500", "autre"), `libelle` ("50 GNF", "25 GNF", "Autre")}.
Json montantsAOffrir();

// `saisie`: {`creation`, `nom`, `telephone`, `montant` (a choice's `valeur`), `autre` (the amount typed
// for "autre"), `stations` (the ids ticked)}. Answers {`erreurs` ({`nom`, `telephone`, `montant`}, each a
// sentence or null), `apporteur` (the `SaisieApporteur` to write, null while an error stands) and
// `confirmation`}. The amount is checked only for a creation with a station ticked.
Json saisieDeLApporteur(const Json& saisie);

}  // namespace ambrelune::marketeur
