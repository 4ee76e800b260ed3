/*
 * Records which devices have signed in on which account, and answers whether a device is one of
 * them and holds the secret bound to its id.
 */
#include "comptes/appareils_des_comptes.h"

#include "comptes/secrets_des_appareils.h"

namespace ambrelune::serveur {

bool appareilLieAuCompte(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                         std::string_view secret) {
  Instruction lecture(connexion,
                      "SELECT 1 FROM serveur_appareils_des_comptes WHERE utilisateur_id = ? AND appareil_id = ?");
  lecture.lier(1, utilisateurId).lier(2, appareilId);
  // Both halves are needed: the pair shows an earlier sign-in, the secret shows that the id is not
  // merely quoted.
  return lecture.avancer() && secretDeLAppareil(connexion, appareilId, secret);
}

void lierAuCompte(Connexion& connexion, std::string_view utilisateurId, std::string_view appareilId,
                  std::string_view instant) {
  // A later sign-in on the same pair changes nothing, so lie_le keeps the first date.
  Instruction(connexion,
              "INSERT INTO serveur_appareils_des_comptes (utilisateur_id, appareil_id, lie_le) VALUES (?, ?, ?) "
              "ON CONFLICT DO NOTHING")
      .lier(1, utilisateurId)
      .lier(2, appareilId)
      .lier(3, instant)
      .executer();
}

}  // namespace ambrelune::serveur
