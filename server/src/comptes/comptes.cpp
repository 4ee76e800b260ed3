#include "comptes/comptes.h"

#include "hasard.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

std::string creerCompte(Connexion& connexion, std::string_view abonneId, const NouveauCompte& compte,
                        std::string_view instant) {
  const std::string id = nouvelUuid();
  creerLigne(connexion, "utilisateurs",
             {{"id", id},
              {"abonne_id", abonneId},
              {"nom", compte.nom},
              {"telephone", compte.telephone},
              {"role", compte.role},
              {"administrateur", compte.administrateur ? 1 : 0},
              {"actif", 1},
              {"mot_de_passe_provisoire", compte.motDePasseProvisoire ? 1 : 0},
              {"premiere_connexion_le", nullptr},
              {"profil_id", compte.profilId}},
             instant);
  Instruction(connexion, "INSERT INTO serveur_mots_de_passe (utilisateur_id, empreinte, change_le) VALUES (?, ?, ?)")
      .lier(1, id)
      .lier(2, compte.empreinte)
      .lier(3, instant)
      .executer();
  return id;
}

bool telephonePris(Connexion& connexion, std::string_view telephone) {
  Instruction lecture(connexion, "SELECT 1 FROM utilisateurs WHERE telephone = ? LIMIT 1");
  lecture.lier(1, telephone);
  return lecture.avancer();
}

}  // namespace ambrelune::serveur
