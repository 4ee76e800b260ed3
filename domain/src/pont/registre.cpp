#include "pont/registre.h"

#include <stdexcept>

#include "pont/groupes.h"

namespace ambrelune::pont {

Registre::Registre(const std::vector<Groupe>& groupes) {
  for (const Groupe& groupe : groupes) {
    for (const Export& e : groupe) {
      if (!fonctions_.emplace(e.nom, e.fonction).second) {
        throw std::logic_error("le nom « " + e.nom + " » est exporté deux fois");
      }
    }
  }
}

const Fonction* Registre::trouver(std::string_view nom) const {
  const auto it = fonctions_.find(nom);
  return it == fonctions_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registre::noms() const {
  std::vector<std::string> resultat;
  resultat.reserve(fonctions_.size());
  for (const auto& [nom, fonction] : fonctions_) resultat.push_back(nom);
  return resultat;
}

const Registre& registre() {
  static const Registre instance(
      {groupeSocle(), groupeCatalogue(), groupeDroits(), groupeReferentiels(), groupeMarketeur(),
       groupeImpression(),
       // the haulier
       groupeTransport()});
  return instance;
}

}  // namespace ambrelune::pont
