// Sessions: a bearer token of 256 random bits handed once to the device; the server keeps only its
// hash (BLAKE2b), with the account, the device and an expiry that each renewal pushes back. A token
// that is unknown, expired or closed opens nothing. Every function runs inside the caller's
// transaction on a company file.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

inline constexpr std::chrono::days DUREE_DE_SESSION{30};

struct SessionDuJeton {
  std::string empreinte;
  std::string utilisateurId;
  std::string appareilId;
};

struct JetonRemis {
  std::string jeton;
  Instant expireLe;
};

// The token as sent in "Authorization: Bearer …", or none when the header holds no readable token.
std::optional<std::string> jetonDeLEntete(std::string_view autorisation);
std::string empreinteDuJeton(std::string_view jeton);

// Also forgets the sessions expired by now.
JetonRemis ouvrirSession(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                         Instant maintenant);
// The session of a token, unless unknown or expired at `maintenant`.
std::optional<SessionDuJeton> sessionDuJeton(Connexion& connexion, std::string_view jeton, Instant maintenant);
// The same, from the token's hash.
std::optional<SessionDuJeton> sessionDeLEmpreinte(Connexion& connexion, std::string_view empreinte, Instant maintenant);
// Pushes the expiry back by DUREE_DE_SESSION from `maintenant`, and answers the new expiry.
Instant prolongerSession(Connexion& connexion, const SessionDuJeton& session, Instant maintenant);
void fermerSession(Connexion& connexion, const SessionDuJeton& session);
// Closes every session of the account but `gardee` (none: every one).
void fermerLesSessionsDe(Connexion& connexion, std::string_view utilisateurId,
                         std::optional<std::string_view> gardee = std::nullopt);

}  // namespace ambrelune::serveur
