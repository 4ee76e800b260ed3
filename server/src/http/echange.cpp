/*
 * Builds the short answers handlers give and looks up query parameters; errors go through the JSON
 * builder.
 */
#include "http/echange.h"

#include "pont/appel.h"

namespace ambrelune::serveur {

std::vector<std::string_view> valeursDuParametre(const Requete& requete, std::string_view nom) {
  std::vector<std::string_view> valeurs;
  for (const auto& [cle, valeur] : requete.parametres) {
    // The views point into `requete`, which must outlive them; a repeated name gives several.
    if (cle == nom) valeurs.push_back(valeur);
  }
  return valeurs;
}

Reponse reponseJson(int statut, const Json& corps) {
  Reponse reponse;
  reponse.statut = statut;
  reponse.corps = pont::enTexte(corps);
  return reponse;
}

Reponse reponseErreur(int statut, std::string_view message, std::optional<std::string_view> champ) {
  Json corps{{"message", message}};
  if (champ) corps["champ"] = *champ;
  return reponseJson(statut, corps);
}

Reponse reponseSansContenu() {
  Reponse reponse;
  reponse.statut = 204;
  // Clears the JSON type a Reponse starts with: there is no body to describe.
  reponse.typeDeContenu.clear();
  return reponse;
}

}  // namespace ambrelune::serveur
