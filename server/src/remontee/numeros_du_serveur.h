// The numbers the server alone gives: when it accepts the creation of a row of such a table, inside the
// lot's transaction, it adds the columns that number it, so that two devices that wrote offline never
// take the same number. Each module's numbering plugs in here by table; a device that sends such a
// number is refused by the table's rule before this runs. Each reads the highest number given so far
// through an index of the company file, whatever the number of rows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "socle/ecriture.h"
#include "socle/lecteur.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// The columns to add to `creee` (the row as the lot creates it), read in the lot's transaction.
using Numerotation = std::function<Json(Connexion& connexion, const socle::Lecteur& lecteur, const socle::Ligne& creee,
                                        const socle::ContexteEcriture& contexte)>;

const std::map<std::string, Numerotation, std::less<>>& NUMEROTATIONS();

// The columns the server gives the created row of `table`; an empty object for a table it does not number.
Json numerosDuServeur(std::string_view table, Connexion& connexion, const socle::Lecteur& lecteur,
                      const socle::Ligne& creee, const socle::ContexteEcriture& contexte);

}  // namespace ambrelune::serveur
