/*
 * Looks columns up with find, which adds nothing to the row and lets an absent one answer false or
 * null.
 */
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

bool drapeau(const Json& ligne, std::string_view colonne) {
  const auto valeur = ligne.find(colonne);
  if (valeur == ligne.end()) return false;
  return *valeur == true || *valeur == 1;
}

Json colonne(const Json& ligne, std::string_view nom) {
  const auto valeur = ligne.find(nom);
  return valeur == ligne.end() ? Json() : *valeur;
}

}  // namespace ambrelune::serveur
