// The demonstration company's months of activity, ending today: written once, when the company is
// created, through the same replay as any upload, so that every row passes the rules and the server gives
// the numbers it gives.
#pragma once

#include <string>

#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// The first day of the activity, counted back from `maintenant`: the company is created then.
Instant debutDeLActivite(Instant maintenant);

// Inside the caller's write transaction on the company's file; throws when a lot is refused.
void ecrireLActiviteDeDemonstration(Connexion& connexion, const std::string& abonneId,
                                    const std::string& administrateurId, Instant maintenant);

}  // namespace ambrelune::serveur
