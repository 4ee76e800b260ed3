// The `appareils` row of a device, kept by the server from what the device says at each sign-in and
// renewal: created at its first sign-in with the name and kind it announces, then its user, last contact
// (`vu_le`) and the application's version. A sign-in never changes a known device's name or kind, and
// never takes the issuing-desk flag (`emetteur`) away: only the administrator's command moves it. The
// first office workstation (`poste`) of a marketer company that signs in while the company has no
// issuing desk becomes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct AppareilAnnonce {
  std::string id;
  std::string nom;
  std::string genre;   // poste or telephone
  std::string secret;  // never logged, never stored: see secrets_des_appareils.h
};

// The device as announced in a sign-in body (`id` a UUID, `nom` 1 to 100 characters, `genre`, `secret`),
// or none.
std::optional<AppareilAnnonce> lireAppareilAnnonce(const Json& appareil);

// Writes the row at a sign-in of a device the caller recognised, and answers it as stored.
Json noterLaConnexion(Connexion& connexion, const AppareilAnnonce& appareil, const Json& abonne,
                      std::string_view utilisateurId, const std::optional<std::string>& version,
                      std::string_view instant);
// Writes the last contact and the version at a renewal and answers the row, or none when it is gone.
std::optional<Json> noterLeRetour(Connexion& connexion, std::string_view appareilId,
                                  const std::optional<std::string>& version, std::string_view instant);

}  // namespace ambrelune::serveur
