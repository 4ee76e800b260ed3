// Failed sign-ins, counted under a key: the telephone with the client's address (known or not, so
// the answer tells nothing of who has an account, and a stranger elsewhere slows only his own tries
// on it), and the client's address alone (so that spraying many numbers from one place is slowed
// too). The first `libres` failures in a row cost nothing; after them each new try waits 30 seconds,
// doubled by every further failure, at most `attenteMax`, counted from the last failure. A success
// forgets the telephone's count; a count whose last failure is a day old starts again. Runs inside the
// caller's transaction on a company file.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct Compteur {
  std::string cle;
  int libres;
  std::chrono::seconds attenteMax;
};

inline constexpr int ESSAIS_LIBRES = 5;
inline constexpr int ESSAIS_LIBRES_PAR_ADRESSE = 20;

// The count of a telephone tried from an address (empty when unknown), and that of the address.
Compteur compteurDuTelephone(std::string_view telephone, std::string_view adresse);
Compteur compteurDeLAdresse(std::string_view adresse);

// How long the key must still wait before a new try, or none.
std::optional<std::chrono::seconds> attenteAvantEssai(Connexion& connexion, const Compteur& compteur,
                                                      Instant maintenant);
void noterEchec(Connexion& connexion, const Compteur& compteur, Instant maintenant);
void oublierEchecs(Connexion& connexion, const Compteur& compteur);
// Forgets the telephone's counts from every address (a new password was given).
void oublierLesEchecsDuTelephone(Connexion& connexion, std::string_view telephone);

}  // namespace ambrelune::serveur
