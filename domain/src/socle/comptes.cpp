/*
 * Answers form checks with the first fault found, or nullopt when the entry passes, and tells from
 * an account's first sign-in whether it can be deleted. The order of the tests decides which
 * single message a person sees.
 */
#include "socle/comptes.h"

#include <algorithm>

#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

bool quatreChiffres(std::string_view code) {
  // Only ASCII digits count, so four bytes are four characters.
  return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<DefautDeSaisie> defautDuChangementDeCode(std::string_view actuel, std::string_view code,
                                               std::string_view confirmation) {
  if (!quatreChiffres(actuel)) return DefautDeSaisie{"actuel", "Écrivez votre code actuel, quatre chiffres."};
  if (!quatreChiffres(code)) return DefautDeSaisie{"code", "Le code est fait de quatre chiffres."};
  // Compared last: by now the code is known to be well formed, so the fault lies in the
  // confirmation.
  if (confirmation != code) return DefautDeSaisie{"confirmation", "Les deux codes ne sont pas les mêmes."};
  return std::nullopt;
}

std::optional<DefautDeSaisie> defautDuNouveauMotDePasse(std::string_view actuel, std::string_view nouveau,
                                                std::string_view confirmation) {
  if (actuel.empty()) return DefautDeSaisie{"actuel", "Écrivez votre mot de passe actuel."};
  // Counted by unicode::longueur, not in bytes: an accented letter takes two bytes in UTF-8 and
  // must not count twice.
  if (unicode::longueur(nouveau) < LONGUEUR_MINIMALE_MOT_DE_PASSE) {
    return DefautDeSaisie{"nouveau", "Le nouveau mot de passe fait au moins " +
                                 std::to_string(LONGUEUR_MINIMALE_MOT_DE_PASSE) + " caractères."};
  }
  if (nouveau == actuel) return DefautDeSaisie{"nouveau", "Le nouveau mot de passe doit être différent de l'actuel."};
  if (confirmation != nouveau) return DefautDeSaisie{"confirmation", "Les deux mots de passe ne sont pas les mêmes."};
  return std::nullopt;
}

bool compteSupprimable(const Json& utilisateur) {
  // A missing field counts as one that is not filled in.
  return !estRenseigne(valeurDe(utilisateur, "premiere_connexion_le"));
}

}  // namespace ambrelune::socle
