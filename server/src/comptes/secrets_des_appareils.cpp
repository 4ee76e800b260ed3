#include "comptes/secrets_des_appareils.h"

#include <sodium.h>

#include "empreinte.h"

namespace ambrelune::serveur {

namespace {

constexpr std::size_t LONGUEUR_DU_SECRET = 64;

}  // namespace

bool secretLisible(std::string_view secret) {
  if (secret.size() != LONGUEUR_DU_SECRET) return false;
  for (char c : secret) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool reconnaitreLAppareil(Connexion& connexion, std::string_view appareilId, std::string_view secret,
                          std::string_view instant) {
  const std::string presente = empreinte(secret);
  Instruction lecture(connexion, "SELECT empreinte FROM serveur_secrets_appareils WHERE appareil_id = ?");
  lecture.lier(1, appareilId);
  if (lecture.avancer()) {
    const std::string liee = *lecture.texte(0);
    return liee.size() == presente.size() && sodium_memcmp(liee.data(), presente.data(), liee.size()) == 0;
  }
  Instruction(connexion, "INSERT INTO serveur_secrets_appareils (appareil_id, empreinte, lie_le) VALUES (?, ?, ?)")
      .lier(1, appareilId)
      .lier(2, presente)
      .lier(3, instant)
      .executer();
  return true;
}

}  // namespace ambrelune::serveur
