// Download credentials: a random token handed once for one session, that opens the sync stream of the
// session's company, account and device for a short while. The server keeps only its hash, tied to the
// session's: a credential of a session that ended, or of an account disabled since, opens nothing.
// Every function runs inside the caller's transaction on the company file.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "comptes/sessions.h"
#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

inline constexpr std::chrono::seconds DUREE_DU_JETON_DE_SYNCHRO{60};

// Answers the new credential; also forgets the expired ones.
std::string emettreJetonDeSynchro(Connexion& connexion, const SessionDuJeton& session, Instant maintenant);

// The session a credential sent as "Authorization: Bearer …" opens the stream for, or none when the
// credential is unreadable, unknown or expired, or its session does not hold any more.
std::optional<SessionDuJeton> sessionDuJetonDeSynchro(Connexion& connexion, std::string_view autorisation,
                                                      Instant maintenant);

// Whether the session of an open stream still holds (open, its account active).
bool sessionTenue(Connexion& connexion, const SessionDuJeton& session, Instant maintenant);

}  // namespace ambrelune::serveur
