/*
 * Checks what a new account is given and writes accounts across two tables, the utilisateurs row
 * and the password hash kept apart from it. The checks touch no database and answer a field with
 * its message; the writes take values as they come and check nothing, so a caller validates first.
 * Creating and deleting each take several statements, which the caller's transaction must hold
 * together.
 */
#include "comptes/comptes.h"

#include "comptes/sessions.h"
#include "hasard.h"
#include "socle/catalogue.h"
#include "socle/formats.h"
#include "socle/unicode.h"
#include "stockage/lignes.h"

namespace ambrelune::serveur {

std::optional<socle::DefautDeSaisie> defautDuNouveauCompte(std::string_view nom, std::string_view telephone,
                                                           std::string_view motDePasse) {
  if (socle::unicode::rogner(nom).empty()) return socle::DefautDeSaisie{"nom", "Donnez le prénom et le nom."};
  // The bound comes from the catalogue's column, so the check and its message follow the schema.
  const std::size_t nomMax = socle::longueurMax(*socle::tableDuCatalogue("utilisateurs")->colonne("nom"));
  // The length is that of the trimmed name, so blanks around it do not count; the trimmed text is
  // not handed back, and a caller that wants it stored must trim it too.
  if (socle::unicode::longueur(socle::unicode::rogner(nom)) > nomMax) {
    return socle::DefautDeSaisie{"nom", "Le nom est trop long : " + std::to_string(nomMax) + " caractères au plus."};
  }
  if (!socle::telephoneDepuisTexte(telephone)) {
    return socle::DefautDeSaisie{"telephone", std::string(socle::TELEPHONE_ILLISIBLE)};
  }
  return defautDuMotDePasseDonne(motDePasse);
}

// The password is measured as given, without trimming, since blanks are part of it.
std::optional<socle::DefautDeSaisie> defautDuMotDePasseDonne(std::string_view motDePasse) {
  if (socle::unicode::longueur(motDePasse) >= socle::LONGUEUR_MINIMALE_MOT_DE_PASSE) return std::nullopt;
  return socle::DefautDeSaisie{
      "motDePasse",
      "Le mot de passe fait au moins " + std::to_string(socle::LONGUEUR_MINIMALE_MOT_DE_PASSE) + " caractères."};
}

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
  // Without this row the account would have no hash to check a password against, so both inserts
  // must succeed or fail together.
  Instruction(connexion, "INSERT INTO serveur_mots_de_passe (utilisateur_id, empreinte, change_le) VALUES (?, ?, ?)")
      .lier(1, id)
      .lier(2, compte.empreinte)
      .lier(3, instant)
      .executer();
  return id;
}

// Looks at each row whatever its actif value: a deactivated account still holds its number.
bool telephonePris(Connexion& connexion, std::string_view telephone) {
  Instruction lecture(connexion, "SELECT 1 FROM utilisateurs WHERE telephone = ? LIMIT 1");
  lecture.lier(1, telephone);
  return lecture.avancer();
}

// Inserts or replaces, so it also works for an account that has no hash yet. It leaves the
// sessions open and mot_de_passe_provisoire as it was; a caller that wants either changed does so
// itself.
void remplacerLEmpreinte(Connexion& connexion, std::string_view utilisateurId, std::string_view empreinte,
                         std::string_view instant) {
  Instruction(
      connexion,
      "INSERT INTO serveur_mots_de_passe (utilisateur_id, empreinte, change_le) VALUES (?, ?, ?) "
      "ON CONFLICT (utilisateur_id) DO UPDATE SET empreinte = excluded.empreinte, change_le = excluded.change_le")
      .lier(1, utilisateurId)
      .lier(2, empreinte)
      .lier(3, instant)
      .executer();
}

void supprimerCompte(Connexion& connexion, std::string_view utilisateurId) {
  supprimerLigne(connexion, "utilisateurs", utilisateurId);
  Instruction(connexion, "DELETE FROM serveur_mots_de_passe WHERE utilisateur_id = ?")
      .lier(1, utilisateurId)
      .executer();
  fermerLesSessionsDe(connexion, utilisateurId);
}

}  // namespace ambrelune::serveur
