// The demonstration: plausible national reference data (the products `essence` and `gasoil`, a depot,
// regimes with `ttc-reseau`, destinations with tariffs, price structures) and a company with both
// modules, its administrator and a second person. Set up once; later runs change nothing. Answers
// the sentences that tell how to sign in.
#pragma once

#include <string>

#include "comptes/mots_de_passe.h"
#include "horloge.h"
#include "stockage/annuaire.h"

namespace ambrelune::serveur {

std::string preparerLaDemonstration(Annuaire& annuaire, MotsDePasse& motsDePasse, Instant maintenant);

// Writes the demonstration's national reference data when the national file has no product yet.
void ecrireLesReferentielsDeDemonstration(const std::filesystem::path& fichierNational, Instant maintenant);

}  // namespace ambrelune::serveur
