#include "comptes/essais.h"

#include <algorithm>

namespace ambrelune::serveur {

namespace {

constexpr std::chrono::seconds PREMIERE_ATTENTE{30};
constexpr std::chrono::seconds ATTENTE_MAX{15 * 60};

std::chrono::seconds attenteApres(std::int64_t echecs) {
  if (echecs < ESSAIS_LIBRES) return std::chrono::seconds{0};
  std::chrono::seconds attente = PREMIERE_ATTENTE;
  for (std::int64_t i = ESSAIS_LIBRES; i < echecs && attente < ATTENTE_MAX; ++i) attente *= 2;
  return std::min(attente, ATTENTE_MAX);
}

}  // namespace

std::optional<std::chrono::seconds> attenteAvantEssai(Connexion& connexion, std::string_view telephone,
                                                      Instant maintenant) {
  Instruction lecture(connexion, "SELECT echecs, dernier_echec_ms FROM serveur_essais_connexion WHERE telephone = ?");
  lecture.lier(1, telephone);
  if (!lecture.avancer()) return std::nullopt;
  const auto fin = std::chrono::milliseconds{lecture.entier(1)} + attenteApres(lecture.entier(0));
  const auto maintenantMs = std::chrono::milliseconds{enMillisecondes(maintenant)};
  if (fin <= maintenantMs) return std::nullopt;
  return std::chrono::ceil<std::chrono::seconds>(fin - maintenantMs);
}

void noterEchec(Connexion& connexion, std::string_view telephone, Instant maintenant) {
  Instruction(connexion,
              "INSERT INTO serveur_essais_connexion (telephone, echecs, dernier_echec_ms) VALUES (?, 1, ?) "
              "ON CONFLICT (telephone) DO UPDATE SET echecs = echecs + 1, dernier_echec_ms = excluded.dernier_echec_ms")
      .lier(1, telephone)
      .lier(2, enMillisecondes(maintenant))
      .executer();
}

void oublierEchecs(Connexion& connexion, std::string_view telephone) {
  Instruction(connexion, "DELETE FROM serveur_essais_connexion WHERE telephone = ?").lier(1, telephone).executer();
}

}  // namespace ambrelune::serveur
