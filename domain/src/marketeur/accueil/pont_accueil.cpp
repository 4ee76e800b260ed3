// The marketer's home and header search over the bridge, each computed in the database worker from the
// rows of the shared reads, and the alert list's sentences.
#include "marketeur/accueil/ecran_d_accueil.h"
#include "marketeur/accueil/liste_des_alertes.h"
#include "marketeur/accueil/recherche_du_marketeur.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

using namespace marketeur;

namespace {

// The rows both steps of the search read, as its first ten arguments.
DonneesDeLaRecherche donneesDeLaRecherche(const Json& a) {
  return {liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4),
          liste(a, 5), liste(a, 6), liste(a, 7), liste(a, 8), liste(a, 9)};
}

}  // namespace

Groupe exportsDeLAccueil() {
  return {
      {"ecranDAccueil",
       [](const Json& a) -> Json {
         return ecranDAccueil({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                               liste(a, 6), liste(a, 7), liste(a, 8), liste(a, 9), liste(a, 10), argument(a, 11)},
                              texte(a, 12));
       }},
      {"seuilsDesAlertes", [](const Json& a) -> Json { return seuilsDesAlertes(argument(a, 0)); }},
      {"alertesRappelees", [](const Json& a) -> Json { return alertesRappelees(textes(a, 0)); }},
      {"textesDeLaRecherche", [](const Json& a) -> Json { return textesDeLaRecherche(donneesDeLaRecherche(a)); }},
      {"rechercheDuMarketeur",
       [](const Json& a) -> Json {
         return rechercheDuMarketeur(donneesDeLaRecherche(a), argument(a, 10), texte(a, 11));
       }},
  };
}

}  // namespace ambrelune::pont
