/*
 * Binds a device id to the hash of the first secret seen with it and compares later secrets with
 * that hash. secretDeLAppareil only reads, while reconnaitreLAppareil also binds when nothing is
 * bound yet.
 */
#include "comptes/secrets_des_appareils.h"

#include <sodium.h>

#include <optional>
#include <string>

#include "empreinte.h"

namespace ambrelune::serveur {

namespace {

constexpr std::size_t LONGUEUR_DU_SECRET = 64;

std::optional<std::string> empreinteLiee(Connexion& connexion, std::string_view appareilId) {
  Instruction lecture(connexion, "SELECT empreinte FROM serveur_secrets_appareils WHERE appareil_id = ?");
  lecture.lier(1, appareilId);
  return lecture.avancer() ? lecture.texte(0) : std::nullopt;
}

bool memeEmpreinte(const std::string& liee, const std::string& presente) {
  // sodium_memcmp takes a single length for both sides, so sizes are compared first; its time does
  // not depend on where the bytes differ.
  return liee.size() == presente.size() && sodium_memcmp(liee.data(), presente.data(), liee.size()) == 0;
}

}  // namespace

bool secretLisible(std::string_view secret) {
  // Capital digits are refused: the hash is taken over the text, so another case would give
  // another hash.
  if (secret.size() != LONGUEUR_DU_SECRET) return false;
  for (char c : secret) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool secretDeLAppareil(Connexion& connexion, std::string_view appareilId, std::string_view secret) {
  const auto liee = empreinteLiee(connexion, appareilId);
  return liee && memeEmpreinte(*liee, empreinte(secret));
}

bool reconnaitreLAppareil(Connexion& connexion, std::string_view appareilId, std::string_view secret,
                          std::string_view instant) {
  const std::string presente = empreinte(secret);
  // An existing binding decides alone and is never replaced here, so a wrong secret answers false
  // and leaves the row as it was.
  if (const auto liee = empreinteLiee(connexion, appareilId)) return memeEmpreinte(*liee, presente);
  Instruction(connexion, "INSERT INTO serveur_secrets_appareils (appareil_id, empreinte, lie_le) VALUES (?, ?, ?)")
      .lier(1, appareilId)
      .lier(2, presente)
      .lier(3, instant)
      .executer();
  return true;
}

}  // namespace ambrelune::serveur
