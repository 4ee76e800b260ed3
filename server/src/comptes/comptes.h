// Creating a person's account: its `utilisateurs` row and, beside it, its password hash (computed
// beforehand, out of any transaction). Runs inside the caller's write transaction on a company file.
#pragma once

#include <string>
#include <string_view>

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

// Answers the new account's id.
std::string creerCompte(Connexion& connexion, std::string_view abonneId, const NouveauCompte& compte,
                        std::string_view instant);
bool telephonePris(Connexion& connexion, std::string_view telephone);

}  // namespace ambrelune::serveur
