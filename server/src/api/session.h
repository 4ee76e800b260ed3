// The `Session` a device keeps, as the sign-in and the renewal answer it, and the bearer check of
// every call that needs one.
#pragma once

#include <optional>
#include <string>
#include <variant>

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

// While an account's password is temporary its sessions open only the change of that password and the
// sign-out; every other call answers 403 with this sentence.
inline constexpr std::string_view MOT_DE_PASSE_A_CHANGER =
    "Votre mot de passe est provisoire : choisissez le vôtre avant de continuer.";
enum class MotDePasseProvisoire { refuse, admis };

// The caller of a request with a valid bearer token whose account is active, or the answer that stops
// it: 401 without such a session, 403 (MOT_DE_PASSE_A_CHANGER) while the password is temporary and the
// call does not admit it.
std::variant<Appelant, Reponse> authentifier(Connexion& connexion, const Requete& requete, Instant maintenant,
                                             MotDePasseProvisoire provisoire = MotDePasseProvisoire::refuse);

// Runs `f(Connexion&, const Appelant&)` in one write transaction for the caller `authentifier` lets
// through, and answers what it answers; otherwise what `authentifier` answers. The token is checked on a
// read connection first, so that requests with a bad token never queue for the writer.
template <class F>
Reponse pourLAppelant(BaseSociete& base, const Requete& requete, Instant maintenant, F&& f,
                      MotDePasseProvisoire provisoire = MotDePasseProvisoire::refuse) {
  auto avant = base.lire([&](Connexion& c) { return authentifier(c, requete, maintenant, provisoire); });
  if (auto* refus = std::get_if<Reponse>(&avant)) return std::move(*refus);
  return base.ecrire([&](Connexion& c) {
    const auto appelant = authentifier(c, requete, maintenant, provisoire);
    if (const auto* refus = std::get_if<Reponse>(&appelant)) return *refus;
    return f(c, std::get<Appelant>(appelant));
  });
}

// The row of the company (the file's one `abonnes` row).
Json abonneDuFichier(Connexion& connexion);

}  // namespace ambrelune::serveur
