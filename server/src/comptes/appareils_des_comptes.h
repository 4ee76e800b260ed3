// The devices bound to an account: those on which it has signed in. A try from such a device, its
// secret verified, is told apart from the tries of others (see essais.h). Runs inside the caller's
// transaction on a company file.
#pragma once

#include <string_view>

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// Whether the device has signed in on the account before and the secret is the one bound to its id.
// Binds nothing.
bool appareilLieAuCompte(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                         std::string_view secret);
// After a successful sign-in of the account on the device.
void lierAuCompte(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                  std::string_view instant);

}  // namespace ambrelune::serveur
