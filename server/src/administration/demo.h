// The demonstration: plausible national reference data (the products `essence` and `gasoil`, the depots
// `sgp-conakry` (the default), `sgp-kankan` and `sgp-nzerekore` with their grids of destinations, the
// regimes with `ttc-reseau`, the price structures of this month and the two before) and a company with
// both modules, its administrator, a second person and a few months of activity ending today. Set up
// once; later runs change nothing. Answers the sentences that tell how to sign in.
#pragma once

#include <string>
#include <string_view>

#include "comptes/mots_de_passe.h"
#include "horloge.h"
#include "stockage/annuaire.h"

namespace ambrelune::serveur {

// The national tables' default depot, the one the screens fall back on.
inline constexpr std::string_view DEPOT_PAR_DEFAUT = "sgp-conakry";

std::string preparerLaDemonstration(Annuaire& annuaire, MotsDePasse& motsDePasse, Instant maintenant);

// Writes the demonstration's national reference data when the national file has no product yet.
void ecrireLesReferentielsDeDemonstration(const std::filesystem::path& fichierNational, Instant maintenant);

}  // namespace ambrelune::serveur
