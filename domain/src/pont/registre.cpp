/*
 * Gathers the modules' exports into maps keyed by name, once, and then only looks them up. A name
 * belongs either to the plain functions or to the byte functions; one that may take its arguments
 * is also listed in a third map, beside its plain form. The pointers handed out lead into these
 * maps and last as long as the registry.
 */
#include "pont/registre.h"

#include <stdexcept>

#include "pont/groupes.h"

namespace ambrelune::pont {

Export::Export(std::string n, QuiPrend f)
    : nom(std::move(n)),
      fonction([f](const Json& arguments) {
        // The function may empty what it is given, so it works on a copy and the caller's
        // arguments stay whole. The lambda holds its own copy of `f`, made before `f` is moved
        // into quiPrend, the last member declared.
        Json copie = arguments;
        return f.fonction(copie);
      }),
      quiPrend(std::move(f)) {}

Registre::Registre(const std::vector<Groupe>& groupes) {
  for (const Groupe& groupe : groupes) {
    for (const Export& e : groupe) {
      // emplace refuses a duplicate only within its own map, so the other map is checked first.
      const bool nouveau = e.aOctets ? !fonctions_.contains(e.nom) && fonctionsAOctets_.emplace(e.nom, e.aOctets).second
                                     : !fonctionsAOctets_.contains(e.nom) && fonctions_.emplace(e.nom, e.fonction).second;
      if (!nouveau) {
        throw std::logic_error("le nom « " + e.nom + " » est exporté deux fois");
      }
      if (e.quiPrend.fonction) quiPrennent_.emplace(e.nom, e.quiPrend);
    }
  }
}

const Fonction* Registre::trouver(std::string_view nom) const {
  const auto it = fonctions_.find(nom);
  return it == fonctions_.end() ? nullptr : &it->second;
}

const FonctionAOctets* Registre::trouverAOctets(std::string_view nom) const {
  const auto it = fonctionsAOctets_.find(nom);
  return it == fonctionsAOctets_.end() ? nullptr : &it->second;
}

const QuiPrend* Registre::trouverQuiPrend(std::string_view nom) const {
  const auto it = quiPrennent_.find(nom);
  return it == quiPrennent_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registre::noms() const {
  std::vector<std::string> resultat;
  resultat.reserve(fonctions_.size() + fonctionsAOctets_.size());
  // Names come sorted within each map, plain functions first, so the whole list is not in order.
  // quiPrennent_ would only repeat names.
  for (const auto& [nom, fonction] : fonctions_) resultat.push_back(nom);
  for (const auto& [nom, fonction] : fonctionsAOctets_) resultat.push_back(nom);
  return resultat;
}

const Registre& registre() {
  static const Registre instance(
      {groupeSocle(), groupeCatalogue(), groupeDroits(), groupeReferentiels(), groupeMarketeur(),
       groupeImpression(),
       groupeClasseur(),
       // the haulier
       groupeTransport()});
  return instance;
}

}  // namespace ambrelune::pont
