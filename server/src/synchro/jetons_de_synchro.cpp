/*
 * Issues download credentials and resolves them back to a session. sessionDuJetonDeSynchro goes
 * from the token's hash to the session's, then applies the two checks that sessionTenue repeats
 * while a stream is open: session still valid, account still active.
 */
#include "synchro/jetons_de_synchro.h"

#include "api/session.h"
#include "hasard.h"

namespace ambrelune::serveur {

std::string emettreJetonDeSynchro(Connexion& connexion, const SessionDuJeton& session, Instant maintenant) {
  Instruction(connexion, "DELETE FROM serveur_jetons_synchro WHERE expire_ms <= ?")
      .lier(1, enMillisecondes(maintenant))
      .executer();
  std::string jeton = nouveauJeton();
  Instruction(connexion, "INSERT INTO serveur_jetons_synchro (empreinte, session, expire_ms) VALUES (?, ?, ?)")
      .lier(1, empreinteDuJeton(jeton))
      .lier(2, session.empreinte)
      .lier(3, enMillisecondes(maintenant + DUREE_DU_JETON_DE_SYNCHRO))
      .executer();
  return jeton;
}

std::optional<SessionDuJeton> sessionDuJetonDeSynchro(Connexion& connexion, std::string_view autorisation,
                                                      Instant maintenant) {
  const auto jeton = jetonDeLEntete(autorisation);
  if (!jeton) return std::nullopt;
  // Strictly greater here, and <= in the purge: a credential issued at T works until T + 60 s, and
  // from that millisecond on is refused and can be deleted.
  Instruction lecture(connexion, "SELECT session FROM serveur_jetons_synchro WHERE empreinte = ? AND expire_ms > ?");
  lecture.lier(1, empreinteDuJeton(*jeton)).lier(2, enMillisecondes(maintenant));
  if (!lecture.avancer()) return std::nullopt;
  auto session = sessionDeLEmpreinte(connexion, *lecture.texte(0), maintenant);
  if (!session || !compteActif(connexion, *session)) return std::nullopt;
  return session;
}

bool sessionTenue(Connexion& connexion, const SessionDuJeton& session, Instant maintenant) {
  // Only the hash of the given session is used and the rest is read afresh, so a stream can
  // outlive its credential but not its session.
  const auto tenue = sessionDeLEmpreinte(connexion, session.empreinte, maintenant);
  return tenue && compteActif(connexion, *tenue).has_value();
}

}  // namespace ambrelune::serveur
