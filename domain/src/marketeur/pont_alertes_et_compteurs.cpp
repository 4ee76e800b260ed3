// The alerts of the day and the counters of the marketer's menu over the bridge.
#include "marketeur/alertes_du_jour.h"
#include "marketeur/alertes_marketeur.h"
#include "marketeur/compteurs_du_menu.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

Json enJson(const Compteur& compteur) { return {{"valeur", compteur.valeur}, {"titre", compteur.titre}}; }

}  // namespace

Groupe exportsDesAlertesEtCompteurs() {
  return {
      // The alerts of the day.
      {"alertesMarketeur",
       [](const Json& a) -> Json {
         Json alertes = Json::array();
         for (const AlerteMarketeur& alerte : alertesMarketeur(argument(a, 0))) alertes.push_back(enJson(alerte));
         return alertes;
       }},
      // The same from the rows, as the database worker computes them.
      {"creditsDuJour",
       [](const Json& a) -> Json {
         return creditsDuJour(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                              listeOuCelle(a, 6, 3), liste(a, 7), liste(a, 8), texte(a, 9));
       }},
      {"alertesDuJour",
       [](const Json& a) -> Json {
         return alertesDuJour(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                              liste(a, 7), texte(a, 8));
       }},

      // The menu's counters.
      {"commandesAServir", [](const Json& a) -> Json { return enJson(commandesAServir(liste(a, 0))); }},
      // The same for the worker, over each order's state as `etatsDesCommandes` gives them.
      {"compteurDesCommandesAServir",
       [](const Json& a) -> Json {
         Json etats = Json::array();
         for (const Json& commande : liste(a, 0)) etats.push_back(commande.value("etat", Json()));
         return enJson(commandesAServir(etats));
       }},
      {"bonsAFaireAvancer",
       [](const Json& a) -> Json { return enJson(bonsAFaireAvancer(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"dossiersASuivre", [](const Json& a) -> Json { return enJson(dossiersASuivre(entier(a, 0))); }},
      {"facturesAControler",
       [](const Json& a) -> Json { return enJson(facturesAControler(liste(a, 0), liste(a, 1), liste(a, 2))); }},
      {"facturesEnRetard",
       [](const Json& a) -> Json { return enJson(facturesEnRetard(liste(a, 0), texte(a, 1), entier(a, 2))); }},
      {"sommiersEnAlerte", [](const Json& a) -> Json { return enJson(sommiersEnAlerte(liste(a, 0))); }},
  };
}

}  // namespace ambrelune::pont
