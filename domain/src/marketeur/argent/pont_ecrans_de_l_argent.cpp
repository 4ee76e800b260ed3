// The charges and result screens over the bridge: each screen's one call over the rows the worker reads
// and the user's choices, and the reads under them (the notes a charge can attach to, the notes that
// count in the money with their operation).
#include <algorithm>
#include <stdexcept>

#include "marketeur/argent/charges.h"
#include "marketeur/argent/ecran_des_charges.h"
#include "marketeur/argent/ecran_du_resultat.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "socle/lire_ligne.h"
#include "socle/periodes.h"

namespace ambrelune::pont {

using namespace marketeur;

namespace {

constexpr std::string_view FILTRES_DES_CHARGES[] = {"toutes", "commission", "facture", "salaire", "frais"};

ChoixDesCharges choixDesChargesDe(const Json& c) {
  ChoixDesCharges choix{std::string(texteDe(c, "filtre")), std::string(texteDe(c, "recherche")),
                        socle::periodeDepuisJson(champ(c, "periode"))};
  if (std::find(std::begin(FILTRES_DES_CHARGES), std::end(FILTRES_DES_CHARGES), choix.filtre) ==
      std::end(FILTRES_DES_CHARGES)) {
    throw std::invalid_argument("le filtre des charges est toutes, commission, facture, salaire ou frais");
  }
  return choix;
}

ChoixDuResultat choixDuResultatDe(const Json& c) {
  const std::string_view tri = texteDe(c, "tri");
  if (tri != "recent" && tri != "ancien") throw std::invalid_argument("le tri est recent ou ancien");
  return {socle::periodeDepuisJson(champ(c, "periode")), std::string(texteDe(c, "recherche")), tri == "ancien"};
}

}  // namespace

Groupe exportsDesEcransDeLArgent() {
  return {
      {"ecranDesCharges",
       [](const Json& a) -> Json { return ecranDesCharges(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"listeDesCharges",
       [](const Json& a) -> Json {
         return listeDesCharges(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), choixDesChargesDe(argument(a, 4)),
                                entier(a, 5));
       }},
      {"bonsARattacher", [](const Json& a) -> Json { return bonsARattacher(liste(a, 0)); }},
      {"bonsChiffres", [](const Json& a) -> Json { return bonsChiffres(liste(a, 0), liste(a, 1)); }},
      {"moisDuResultat",
       [](const Json& a) -> Json { return moisDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3), entier(a, 4)); }},
      {"operationsDuResultat",
       [](const Json& a) -> Json {
         return operationsDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), choixDuResultatDe(argument(a, 3)), entier(a, 4));
       }},
  };
}

}  // namespace ambrelune::pont
