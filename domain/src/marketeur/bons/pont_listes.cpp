// The note and order lists over the bridge: each list's one call over the rows of the shared reads and
// the user's choices, what waits above the note list, what the note table writes of its rows, and the
// phone's lists of orders to serve and of finished notes.
#include <stdexcept>

#include "marketeur/bons/bons_au_telephone.h"
#include "marketeur/bons/bons_vus.h"
#include "marketeur/bons/liste_des_bons.h"
#include "marketeur/commandes/liste_des_commandes.h"
#include "socle/lire_ligne.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "socle/periodes.h"

namespace ambrelune::pont {

using namespace marketeur;

namespace {

// `tri` "recent" or "ancien"; anything else is a caller's mistake.
bool ancien(const Json& choix) {
  const std::string_view tri = texteDe(choix, "tri");
  if (tri != "recent" && tri != "ancien") throw std::invalid_argument("le tri est recent ou ancien");
  return tri == "ancien";
}

// The choices both lists share: the period, search, tab, the four filters and the sort.
template <class Choix>
Choix choixDe(const Json& c) {
  Choix choix;
  choix.periode = socle::periodeDepuisJson(champ(c, "periode"));
  choix.recherche = texteDe(c, "recherche");
  choix.onglet = texteDe(c, "onglet");
  choix.client = texteOuNulDans(c, "client");
  choix.transporteur = texteOuNulDans(c, "transporteur");
  choix.produit = texteOuNulDans(c, "produit");
  choix.destination = texteOuNulDans(c, "destination");
  choix.ancien = ancien(c);
  return choix;
}

}  // namespace

Groupe exportsDesListes() {
  return {
      {"listeDesBons",
       [](const Json& a) -> Json {
         return listeDesBons(liste(a, 0), liste(a, 1), liste(a, 2), choixDe<ChoixDeLaListeDesBons>(argument(a, 3)),
                             texte(a, 4));
       }},
      {"textesDeRechercheDesBons", [](const Json& a) -> Json { return textesDeRechercheDesBons(liste(a, 0)); }},
      {"pageDeLaListeDesBons",
       [](const Json& a) -> Json {
         return pageDeLaListeDesBons(argument(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), texte(a, 5),
                                     entier(a, 6));
       }},
      {"commandesATraiterAuTelephone",
       [](const Json& a) -> Json {
         return commandesATraiterAuTelephone({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5)});
       }},
      {"bonsTerminesAuTelephone", [](const Json& a) -> Json { return bonsTerminesAuTelephone(liste(a, 0), texte(a, 1), entier(a, 2)); }},
      {"facturesNiControleesNiPayees",
       [](const Json& a) -> Json { return facturesNiControleesNiPayees(liste(a, 0), liste(a, 1)); }},
      {"aTraiterDesBons", [](const Json& a) -> Json { return aTraiterDesBons(liste(a, 0), liste(a, 1), liste(a, 2), entier(a, 3)); }},
      {"bonsDesCommandes", [](const Json& a) -> Json { return bonsParCommande(liste(a, 0)); }},
      {"commandesDeLaListe", [](const Json& a) -> Json { return commandesDeLaListe(liste(a, 0), liste(a, 1)); }},
      {"listeDesCommandesDesRangees",
       [](const Json& a) -> Json {
         return listeDesCommandesDesRangees({liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                             liste(a, 6), liste(a, 7), liste(a, 8), liste(a, 9), liste(a, 10)},
                                            choixDe<ChoixDeLaListeDesCommandes>(argument(a, 11)), texte(a, 12));
       }},
  };
}

}  // namespace ambrelune::pont
