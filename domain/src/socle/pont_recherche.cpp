// Search and French order over the bridge. Screens hand in the texts of every element at once and get
// back positions, so a list is filtered or sorted in one call.
#include <stdexcept>

#include "pont/arguments.h"
#include "pont/reponses.h"
#include "socle/ordre_francais.h"
#include "socle/pont_socle.h"
#include "socle/recherche.h"

namespace ambrelune::pont {

namespace {

// One text, null (none) or a list of texts and nulls.
std::vector<std::string> textesDUnElement(const Json& valeur) {
  std::vector<std::string> resultat;
  const auto ajouter = [&](const Json& v) {
    if (v.is_string()) {
      resultat.push_back(v.get<std::string>());
    } else if (!v.is_null()) {
      throw std::invalid_argument("un élément se cherche par un texte ou une liste de textes");
    }
  };
  if (valeur.is_array()) {
    for (const Json& v : valeur) ajouter(v);
  } else {
    ajouter(valeur);
  }
  return resultat;
}

}  // namespace

Groupe exportsDeLaRecherche() {
  using namespace socle;
  return {
      {"normaliserPourRecherche", [](const Json& a) -> Json { return normaliserPourRecherche(texte(a, 0)); }},
      {"motsDeRecherche", [](const Json& a) -> Json { return motsDeRecherche(texte(a, 0)); }},
      {"correspondALaRecherche",
       [](const Json& a) -> Json { return correspondALaRecherche(textesDUnElement(argument(a, 0)), texte(a, 1)); }},
      // The positions of the elements whose texts match.
      {"filtrerParRecherche",
       [](const Json& a) -> Json {
         const Recherche recherche(texte(a, 1));
         return positionsGardees(liste(a, 0), [&](const Json& e) { return recherche.correspond(textesDUnElement(e)); });
       }},
      {"textesDistincts", [](const Json& a) -> Json { return textesDistincts(textes(a, 0)); }},
      {"comparerEnFrancais", [](const Json& a) -> Json { return comparerEnFrancais(texte(a, 0), texte(a, 1)); }},
      // The positions of the texts in French order.
      {"trierEnFrancais", [](const Json& a) -> Json { return trierEnFrancais(textes(a, 0)); }},
      {"sansAccent", [](const Json& a) -> Json { return sansAccent(texte(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
