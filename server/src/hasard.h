// Random values from the operating system's source (libsodium): bearer tokens and row identifiers.
#pragma once

#include <array>
#include <string>

namespace ambrelune::serveur {

// 256 random bits written in base64url without padding (43 characters).
std::string nouveauJeton();
// A random UUID, version 4, in lower case.
std::string nouvelUuid();
// Sixteen bytes written as a UUID of version 4, in lower case (its version and variant bits set).
std::string uuidDesOctets(std::array<unsigned char, 16> octets);

}  // namespace ambrelune::serveur
