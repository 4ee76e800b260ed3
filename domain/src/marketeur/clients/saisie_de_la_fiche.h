// A client's fields as typed, read into what the client write carries: texts trimmed, the telephone
// reduced to its nine digits, the credit ceiling read as whole francs. Reading never refuses: a ceiling
// that is no number stays the typed text, which the fiche's check refuses, so it is never written as
// "no ceiling".
#pragma once

#include "socle/json.h"

namespace ambrelune::marketeur {

// `valeur` (ValeurClient, all texts): `nom`, `genre`, `telephone`, `proprietaire`, `transporteurId`,
// `plafond`. The SaisieDeLaFiche: `nom` trimmed; `genre`; `telephone` (the nine digits, else the trimmed
// text, null when empty); `proprietaire` (null when empty); `transporteur_id` (null when empty);
// `plafond_credit` (null when empty, else the whole number read with the display spaces, else the trimmed
// text).
Json saisieDeLaFiche(const Json& valeur);

}  // namespace ambrelune::marketeur
