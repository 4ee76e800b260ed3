// A person's account on the server: its `utilisateurs` row and, beside it, its password hash (computed
// beforehand, out of any transaction); the checks of what a new account is given; deleting an account.
// The writes run inside the caller's write transaction on a company file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/comptes.h"
#include "stockage/sqlite.h"

namespace ambrelune::serveur {

struct NouveauCompte {
  std::string nom;
  std::string telephone;  // nine digits
  std::string profilId;
  std::string role;  // the profile's name, shown where a profile cannot be read
  bool administrateur = false;
  bool motDePasseProvisoire = true;
  std::string empreinte;  // MotsDePasse::empreinte of the password given
};

// The first fault of what a new account is given, in the order of the new-user form: the name blank or
// past its column's bound (`nom`), the telephone not nine digits (`telephone`), the password too short
// (`motDePasse`).
std::optional<socle::DefautDeSaisie> defautDuNouveauCompte(std::string_view nom, std::string_view telephone,
                                                           std::string_view motDePasse);
// The password shorter than LONGUEUR_MINIMALE_MOT_DE_PASSE characters (`motDePasse`), or none.
std::optional<socle::DefautDeSaisie> defautDuMotDePasseDonne(std::string_view motDePasse);

// Answers the new account's id.
std::string creerCompte(Connexion& connexion, std::string_view abonneId, const NouveauCompte& compte,
                        std::string_view instant);
bool telephonePris(Connexion& connexion, std::string_view telephone);
void remplacerLEmpreinte(Connexion& connexion, std::string_view utilisateurId, std::string_view empreinte,
                         std::string_view instant);
// The row (with its tombstone), the password hash and the sessions.
void supprimerCompte(Connexion& connexion, std::string_view utilisateurId);

}  // namespace ambrelune::serveur
