// Random values from the operating system's source (libsodium): bearer tokens and row identifiers.
#pragma once

#include <string>

namespace ambrelune::serveur {

// 256 random bits written in base64url without padding (43 characters).
std::string nouveauJeton();
// A random UUID, version 4, in lower case.
std::string nouvelUuid();

}  // namespace ambrelune::serveur
