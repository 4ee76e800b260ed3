#include "socle/comptes.h"

#include "socle/unicode.h"

namespace ambrelune::socle {

std::optional<DefautDeSaisie> defautDuNouveauMotDePasse(std::string_view actuel, std::string_view nouveau,
                                                         std::string_view confirmation) {
  if (actuel.empty()) return DefautDeSaisie{"actuel", "Écrivez votre mot de passe actuel."};
  if (unicode::longueur(nouveau) < LONGUEUR_MINIMALE_MOT_DE_PASSE) {
    return DefautDeSaisie{"nouveau", "Le nouveau mot de passe fait au moins " +
                                         std::to_string(LONGUEUR_MINIMALE_MOT_DE_PASSE) + " caractères."};
  }
  if (nouveau == actuel) return DefautDeSaisie{"nouveau", "Le nouveau mot de passe doit être différent de l'actuel."};
  if (confirmation != nouveau) return DefautDeSaisie{"confirmation", "Les deux mots de passe ne sont pas les mêmes."};
  return std::nullopt;
}

}  // namespace ambrelune::socle
