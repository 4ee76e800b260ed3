// The `Session` a device keeps, as the sign-in and the renewal answer it, and the bearer check of
// every call that needs one.
#pragma once

#include <optional>
#include <string>

#include "comptes/sessions.h"
#include "http/echange.h"
#include "socle/json.h"
#include "stockage/base_societe.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

inline constexpr std::string_view SESSION_TERMINEE = "Votre session est terminée : reconnectez-vous.";

// `jeton`, `expireLe`, `utilisateur`, `abonne` with its `modules`, `appareil` with `emetteur`, from the rows.
Json sessionEnJson(const Json& abonne, const Json& utilisateur, const Json& appareil, const JetonRemis& jeton);

// `marketeur`, `transport` and `station` of the company row, as booleans.
Json modulesDeLAbonne(const Json& abonne);

struct Appelant {
  std::string jeton;
  SessionDuJeton session;
  Json utilisateur;  // its `utilisateurs` row
};

// The `utilisateurs` row of the session's account when it is active, or none.
std::optional<Json> compteActif(Connexion& connexion, const SessionDuJeton& session);

// The caller of a request with a valid bearer token whose account is active, or none (answer 401).
std::optional<Appelant> authentifier(Connexion& connexion, const Requete& requete, Instant maintenant);

// Runs `f(Connexion&, const Appelant&)` in one write transaction for the caller of a valid session,
// and answers what it answers; 401 otherwise. The token is checked on a read connection first, so that
// requests with a bad token never queue for the writer.
template <class F>
Reponse pourLAppelant(BaseSociete& base, const Requete& requete, Instant maintenant, F&& f) {
  if (!base.lire([&](Connexion& c) { return authentifier(c, requete, maintenant).has_value(); })) {
    return reponseErreur(401, SESSION_TERMINEE);
  }
  return base.ecrire([&](Connexion& c) {
    const auto appelant = authentifier(c, requete, maintenant);
    return appelant ? f(c, *appelant) : reponseErreur(401, SESSION_TERMINEE);
  });
}

// The row of the company (the file's one `abonnes` row).
Json abonneDuFichier(Connexion& connexion);

}  // namespace ambrelune::serveur
