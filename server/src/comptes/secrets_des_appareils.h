// A device proves it is the one it says with a secret of 256 random bits that it drew at its first
// run and keeps beside its identity; it sends it with every sign-in. The server keeps only the secret's
// hash (BLAKE2b), bound to the device id the first time a sign-in brings one: from then on a sign-in with
// that id and another secret is not that device. Runs inside the caller's transaction on a company file.
#pragma once

#include <string_view>

#include "stockage/sqlite.h"

namespace ambrelune::serveur {

// A secret as a device sends it: 64 lower-case hexadecimal digits.
bool secretLisible(std::string_view secret);

// Whether the secret is the one bound to the device's id (false while none is bound).
bool secretDeLAppareil(Connexion& connexion, std::string_view appareilId, std::string_view secret);
// Whether the secret is the device's: the one bound to its id, or, when none is bound yet, this one,
// which is bound now.
bool reconnaitreLAppareil(Connexion& connexion, std::string_view appareilId, std::string_view secret,
                          std::string_view instant);

}  // namespace ambrelune::serveur
