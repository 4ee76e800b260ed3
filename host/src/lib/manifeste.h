// The release manifest the update server publishes at …/latest.json: 204 when nothing is published,
// else {"version", "url", "signature"} (the installer's address and its .minisig text). The manifest
// itself is not signed: its version is trusted only once the signature's trusted comment names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ou_echec.h"

namespace ambrelune::hote {

struct Publication {
  std::string version;
  std::string url;
  std::string signature;
};

// Null when nothing newer than `versionCourante` is published; an error text for another status, a
// body that is not such an object, or an unreadable version.
OuEchec<std::optional<Publication>> lireLeManifeste(long statut, std::string_view corps,
                                                   std::string_view versionCourante);

}  // namespace ambrelune::hote
