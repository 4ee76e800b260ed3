// Failed sign-ins, counted under keys. A try from a device already bound to the account (its secret
// verified, see appareils_des_comptes.h) is counted under that device alone: the failures of others
// never hold it back. Any other try is counted under three keys: the telephone with the client's address
// (known or not, so the answer tells nothing of who has an account, and a stranger elsewhere slows only
// his own tries on it), the telephone from every address (so that guesses spread over many addresses
// are slowed too), and the client's address alone (so that spraying many numbers from one place is
// slowed). The first `libres` failures in a row cost nothing; after them each new try waits 30 seconds,
// doubled by every further failure, at most `attenteMax`, counted from the last failure. A count whose
// last failure is a day old starts again.
// Only failures count: a try is counted before its password is checked (so that a burst of tries
// cannot outrun the count) and taken back once the password proves right. Runs inside the caller's
// transaction on a company file.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "horloge.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct Compteur {
  // Whose tries it counts: one person's (the telephone from one address, or a bound device), which a
  // success forgets; those made on one account from everywhere; those made from one network.
  enum class Portee { personne, compte, adresse };
  std::string cle;
  int libres;
  std::chrono::seconds attenteMax;
  Portee portee;
};

inline constexpr int ESSAIS_LIBRES = 5;
inline constexpr int ESSAIS_LIBRES_PAR_COMPTE = 10;
inline constexpr int ESSAIS_LIBRES_PAR_ADRESSE = 20;

// The count of a telephone tried from an address (empty when unknown), from every address, from a
// device bound to its account, and that of the address.
Compteur compteurDuTelephone(std::string_view telephone, std::string_view adresse);
Compteur compteurDuCompte(std::string_view telephone);
Compteur compteurDeLAppareil(std::string_view telephone, std::string_view appareilId);
Compteur compteurDeLAdresse(std::string_view adresse);

// How long the key must still wait before a new try, or none.
std::optional<std::chrono::seconds> attenteAvantEssai(Connexion& connexion, const Compteur& compteur,
                                                      Instant maintenant);

// A try counted as a failure before its check, and how to take it back.
struct EssaiCompte {
  Compteur compteur;
  std::int64_t noteLe;                      // milliseconds
  std::optional<std::int64_t> echecAvant;  // the key's last failure before it, in milliseconds
};

// Counts the try under each key when none of them must wait; otherwise counts nothing and answers the
// first key that must wait, with its wait.
struct Attente {
  Compteur compteur;
  std::chrono::seconds duree;
};
std::variant<std::vector<EssaiCompte>, Attente> compterLEssai(Connexion& connexion,
                                                               const std::vector<Compteur>& compteurs,
                                                               Instant maintenant);
// The password was right: the try no longer counts, and the key of the person's own tries (the
// telephone from that address, or the bound device) starts again.
void retirerLEssai(Connexion& connexion, const std::vector<EssaiCompte>& essai);

// Forgets the telephone's counts (a new password was given).
void oublierLesEchecsDuTelephone(Connexion& connexion, std::string_view telephone);

}  // namespace ambrelune::serveur
