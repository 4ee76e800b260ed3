/*
 * Counts failed sign-ins per key in one table and works out how long a key must wait. The makers
 * of Compteur give each kind of count its own key form, free tries and longest wait. A try goes
 * through compterLEssai, which tests each key before it writes to one, and a right password hands
 * the result to retirerLEssai to undo it. The telephone column holds the whole key, not just a
 * number.
 */
#include "comptes/essais.h"

#include <algorithm>

namespace ambrelune::serveur {

namespace {

constexpr std::chrono::seconds PREMIERE_ATTENTE{30};
constexpr std::chrono::seconds ATTENTE_MAX_DU_TELEPHONE{15 * 60};
// Many people may sign in from one office's address: its count never holds them for long.
constexpr std::chrono::seconds ATTENTE_MAX_DE_L_ADRESSE{60};
constexpr std::chrono::hours OUBLI{24};

// With 5 free tries, 5 failures give 30 s, 6 give 60 s, 9 give 480 s, and 10 give 960 s, cut to
// the 900 s bound. The loop stops once the bound is reached, so a huge count can neither overflow
// nor run long.
std::chrono::seconds attenteApres(std::int64_t echecs, const Compteur& compteur) {
  if (echecs < compteur.libres) return std::chrono::seconds{0};
  std::chrono::seconds attente = PREMIERE_ATTENTE;
  for (std::int64_t i = compteur.libres; i < echecs && attente < compteur.attenteMax; ++i) attente *= 2;
  return std::min(attente, compteur.attenteMax);
}

void oublierEchecs(Connexion& connexion, const Compteur& compteur) {
  Instruction(connexion, "DELETE FROM serveur_essais_connexion WHERE telephone = ?").lier(1, compteur.cle).executer();
}

// Counts one failure now; answers the key's last failure before it.
std::optional<std::int64_t> noterEchec(Connexion& connexion, const Compteur& compteur, std::int64_t maintenantMs) {
  // Read before the upsert overwrites it: retirerLEssai needs the former date to put it back.
  Instruction avant(connexion, "SELECT dernier_echec_ms FROM serveur_essais_connexion WHERE telephone = ?");
  avant.lier(1, compteur.cle);
  const std::optional<std::int64_t> echecAvant = avant.avancer() ? std::optional(avant.entier(0)) : std::nullopt;
  Instruction(connexion,
              "INSERT INTO serveur_essais_connexion (telephone, echecs, dernier_echec_ms) VALUES (?, 1, ?) "
              "ON CONFLICT (telephone) DO UPDATE SET echecs = echecs + 1, dernier_echec_ms = excluded.dernier_echec_ms")
      .lier(1, compteur.cle)
      .lier(2, maintenantMs)
      .executer();
  return echecAvant;
}

}  // namespace

// With no address the key is the bare telephone, which oublierLesEchecsDuTelephone matches by
// equality rather than by prefix.
Compteur compteurDuTelephone(std::string_view telephone, std::string_view adresse) {
  std::string cle(telephone);
  if (!adresse.empty()) cle.append(" ").append(adresse);
  return {std::move(cle), ESSAIS_LIBRES, ATTENTE_MAX_DU_TELEPHONE, Compteur::Portee::personne};
}

// An address is never "*", nor holds a blank.
Compteur compteurDuCompte(std::string_view telephone) {
  return {std::string(telephone) + " *", ESSAIS_LIBRES_PAR_COMPTE, ATTENTE_MAX_DU_TELEPHONE, Compteur::Portee::compte};
}

Compteur compteurDeLAppareil(std::string_view telephone, std::string_view appareilId) {
  return {std::string(telephone) + " appareil " + std::string(appareilId), ESSAIS_LIBRES, ATTENTE_MAX_DU_TELEPHONE,
          Compteur::Portee::personne};
}

// The leading "@" keeps these keys apart from those that begin with a telephone, so forgetting a
// telephone leaves an address's count alone.
Compteur compteurDeLAdresse(std::string_view adresse) {
  return {"@" + std::string(adresse), ESSAIS_LIBRES_PAR_ADRESSE, ATTENTE_MAX_DE_L_ADRESSE, Compteur::Portee::adresse};
}

// Besides reading, this deletes a count whose last failure is 24 hours old or more, so it needs a
// transaction that may write.
std::optional<std::chrono::seconds> attenteAvantEssai(Connexion& connexion, const Compteur& compteur,
                                                      Instant maintenant) {
  Instruction lecture(connexion, "SELECT echecs, dernier_echec_ms FROM serveur_essais_connexion WHERE telephone = ?");
  lecture.lier(1, compteur.cle);
  if (!lecture.avancer()) return std::nullopt;
  const auto dernierEchec = std::chrono::milliseconds{lecture.entier(1)};
  const auto maintenantMs = std::chrono::milliseconds{enMillisecondes(maintenant)};
  if (maintenantMs - dernierEchec >= OUBLI) {
    oublierEchecs(connexion, compteur);
    return std::nullopt;
  }
  const auto fin = dernierEchec + attenteApres(lecture.entier(0), compteur);
  if (fin <= maintenantMs) return std::nullopt;
  // Rounded up, so that a client that waits the time given is not early: 19.2 s left is answered
  // as 20 s, and 1 ms as 1 s, never 0.
  return std::chrono::ceil<std::chrono::seconds>(fin - maintenantMs);
}

std::variant<std::vector<EssaiCompte>, Attente> compterLEssai(Connexion& connexion,
                                                               const std::vector<Compteur>& compteurs,
                                                               Instant maintenant) {
  // All keys are tested before one is counted. In a single loop, a refusal on the third key would
  // leave the first two charged for a try that never took place.
  for (const Compteur& compteur : compteurs) {
    if (const auto attente = attenteAvantEssai(connexion, compteur, maintenant)) return Attente{compteur, *attente};
  }
  const std::int64_t maintenantMs = enMillisecondes(maintenant);
  std::vector<EssaiCompte> essai;
  for (const Compteur& compteur : compteurs) {
    essai.push_back({compteur, maintenantMs, noterEchec(connexion, compteur, maintenantMs)});
  }
  return essai;
}

// The key's last failure goes back to the one before this try, unless another failure came since.
void retirerLEssai(Connexion& connexion, const std::vector<EssaiCompte>& essai) {
  for (const EssaiCompte& compte : essai) {
    // A success wipes this whole count, earlier failures included. The account and address counts
    // lose only this try, as others may have failed under them.
    if (compte.compteur.portee == Compteur::Portee::personne) {
      oublierEchecs(connexion, compte.compteur);
      continue;
    }
    // If the count went from 3 to 4 with this try, it returns to 3 and the earlier date comes
    // back, so a success does not lengthen the wait. With no earlier failure, coalesce keeps the
    // present date.
    Instruction(connexion,
                "UPDATE serveur_essais_connexion SET echecs = echecs - 1, dernier_echec_ms = "
                "CASE WHEN dernier_echec_ms = ?1 THEN coalesce(?2, dernier_echec_ms) ELSE dernier_echec_ms END "
                "WHERE telephone = ?3")
        .lier(1, compte.noteLe)
        .lier(2, compte.echecAvant ? Json(*compte.echecAvant) : Json())
        .lier(3, compte.compteur.cle)
        .executer();
    Instruction(connexion, "DELETE FROM serveur_essais_connexion WHERE telephone = ? AND echecs <= 0")
        .lier(1, compte.compteur.cle)
        .executer();
  }
}

void oublierLesEchecsDuTelephone(Connexion& connexion, std::string_view telephone) {
  // The prefix includes the blank: for nine digits, ten characters are compared, so a longer
  // number that starts with the same digits is not touched.
  Instruction(connexion, "DELETE FROM serveur_essais_connexion WHERE telephone = ? OR substr(telephone, 1, ?) = ?")
      .lier(1, telephone)
      .lier(2, static_cast<std::int64_t>(telephone.size() + 1))
      .lier(3, std::string(telephone) + " ")
      .executer();
}

}  // namespace ambrelune::serveur
