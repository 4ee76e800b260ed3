/*
 * Reads the bearer token from a header and keeps the sessions it opens. Tokens are hashed on the
 * way in, and the rows are found by that hash, so the plain token leaves only through JetonRemis
 * when a session opens. A lookup yields a SessionDuJeton, which the calls that prolong or close a
 * session then take.
 */
#include "comptes/sessions.h"

#include "empreinte.h"
#include "hasard.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view PREFIXE = "Bearer ";
// 256 bits in base64url, at 6 bits a character and without padding, take 43 characters.
constexpr std::size_t LONGUEUR_DU_JETON = 43;

bool base64url(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::optional<std::string> jetonDeLEntete(std::string_view autorisation) {
  // An exact size, 7 + 43 = 50, makes the indexing below stay in range and rules out trailing
  // blanks.
  if (autorisation.size() != PREFIXE.size() + LONGUEUR_DU_JETON) return std::nullopt;
  for (std::size_t i = 0; i < PREFIXE.size(); ++i) {
    const char attendu = PREFIXE[i];
    const char c = autorisation[i];
    // Only a capital of the prefix may also come in lower case: "Bearer " and "bearer " pass,
    // "BEARER " does not.
    if (c != attendu && !(attendu >= 'A' && attendu <= 'Z' && c == attendu - 'A' + 'a')) return std::nullopt;
  }
  const std::string_view jeton = autorisation.substr(PREFIXE.size());
  for (char c : jeton) {
    if (!base64url(c)) return std::nullopt;
  }
  return std::string(jeton);
}

std::string empreinteDuJeton(std::string_view jeton) { return empreinte(jeton); }

JetonRemis ouvrirSession(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                         Instant maintenant) {
  // The bound matches the lookup's: a session whose expiry equals the present instant is deleted
  // here and refused there.
  Instruction(connexion, "DELETE FROM serveur_sessions WHERE expire_ms <= ?").lier(1, enMillisecondes(maintenant)).executer();
  JetonRemis remis{nouveauJeton(), maintenant + DUREE_DE_SESSION};
  Instruction(connexion,
              "INSERT INTO serveur_sessions (empreinte, utilisateur_id, appareil_id, ouverte_le, expire_ms) "
              "VALUES (?, ?, ?, ?, ?)")
      .lier(1, empreinteDuJeton(remis.jeton))
      .lier(2, utilisateurId)
      .lier(3, appareilId)
      .lier(4, enTexteIso(maintenant))
      .lier(5, enMillisecondes(remis.expireLe))
      .executer();
  return remis;
}

std::optional<SessionDuJeton> sessionDuJeton(Connexion& connexion, std::string_view jeton, Instant maintenant) {
  return sessionDeLEmpreinte(connexion, empreinteDuJeton(jeton), maintenant);
}

std::optional<SessionDuJeton> sessionDeLEmpreinte(Connexion& connexion, std::string_view empreinte, Instant maintenant) {
  Instruction lecture(connexion,
                      "SELECT empreinte, utilisateur_id, appareil_id FROM serveur_sessions "
                      "WHERE empreinte = ? AND expire_ms > ?");
  lecture.lier(1, empreinte).lier(2, enMillisecondes(maintenant));
  if (!lecture.avancer()) return std::nullopt;
  return SessionDuJeton{*lecture.texte(0), *lecture.texte(1), *lecture.texte(2)};
}

Instant prolongerSession(Connexion& connexion, const SessionDuJeton& session, Instant maintenant) {
  // Counted from now, not added to the old expiry: a session with 20 days left goes to 30, not 50.
  const Instant expireLe = maintenant + DUREE_DE_SESSION;
  Instruction(connexion, "UPDATE serveur_sessions SET expire_ms = ? WHERE empreinte = ?")
      .lier(1, enMillisecondes(expireLe))
      .lier(2, session.empreinte)
      .executer();
  return expireLe;
}

void fermerSession(Connexion& connexion, const SessionDuJeton& session) {
  Instruction(connexion, "DELETE FROM serveur_sessions WHERE empreinte = ?").lier(1, session.empreinte).executer();
}

void fermerLesSessionsDe(Connexion& connexion, std::string_view utilisateurId, std::optional<std::string_view> gardee) {
  // IS NOT also compares with NULL: when gardee is none, each stored hash differs from NULL and
  // all the account's sessions go, whereas <> would match no row. gardee is a token's hash, not
  // the token.
  Instruction(connexion, "DELETE FROM serveur_sessions WHERE utilisateur_id = ? AND empreinte IS NOT ?")
      .lier(1, utilisateurId)
      .lier(2, gardee ? Json(std::string(*gardee)) : Json(nullptr))
      .executer();
}

}  // namespace ambrelune::serveur
