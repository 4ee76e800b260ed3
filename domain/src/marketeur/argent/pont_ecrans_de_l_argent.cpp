// The charges, result, business bringers' (list and card) and equalisation screens over the bridge: each
// screen's calls over the rows the worker reads and the user's choices, and the reads under them (the notes
// a charge can attach to, the notes that count in the money or in the equalisation with their operation, the balance
// with the State, the next note to come).
#include <algorithm>
#include <stdexcept>

#include "marketeur/argent/charges.h"
#include "marketeur/argent/ecran_de_la_perequation.h"
#include "marketeur/argent/ecran_des_charges.h"
#include "marketeur/argent/ecran_des_factures_recues.h"
#include "marketeur/argent/ecran_des_reglements.h"
#include "marketeur/argent/ecran_du_resultat.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/argent/fiche_de_l_apporteur.h"
#include "marketeur/argent/lectures_de_l_argent.h"
#include "marketeur/argent/liste_des_apporteurs.h"
#include "marketeur/pont_commun.h"
#include "marketeur/pont_marketeur.h"
#include "pont/arguments.h"
#include "socle/lire_ligne.h"
#include "socle/periodes.h"

namespace ambrelune::pont {

using namespace marketeur;

namespace {

// The words are compared exactly and with case, so "Salaire" or an empty filter matches none of
// them. The refusal message in choixDesChargesDe spells out the same five words by hand, so a
// filter added here has to be added there too.
constexpr std::string_view FILTRES_DES_CHARGES[] = {"toutes", "commission", "facture", "salaire", "frais"};

// Builds the whole choice first, then checks its filter. The throw happens while the arguments of
// listeDesCharges are still being prepared, so an unknown filter stops the call before any charge
// is listed.
ChoixDesCharges choixDesChargesDe(const Json& c) {
  // The braces fill the members by position: filter, search, period. The first two are both
  // strings, so swapping them would still compile and would send the search text to the filter
  // check.
  ChoixDesCharges choix{std::string(texteDe(c, "filtre")), std::string(texteDe(c, "recherche")),
                        socle::periodeDepuisJson(champ(c, "periode"))};
  if (std::find(std::begin(FILTRES_DES_CHARGES), std::end(FILTRES_DES_CHARGES), choix.filtre) ==
      std::end(FILTRES_DES_CHARGES)) {
    throw std::invalid_argument("le filtre des charges est toutes, commission, facture, salaire ou frais");
  }
  return choix;
}

// The sort travels as a word but is kept as a flag: "ancien" gives true and "recent" gives false.
ChoixDuResultat choixDuResultatDe(const Json& c) {
  const std::string_view tri = texteDe(c, "tri");
  // Without this check a misspelt sort would quietly count as "recent", since the flag below only
  // tests for "ancien".
  if (tri != "recent" && tri != "ancien") throw std::invalid_argument("le tri est recent ou ancien");
  return {socle::periodeDepuisJson(champ(c, "periode")), std::string(texteDe(c, "recherche")), tri == "ancien"};
}

// Reads the sort as choixDuResultatDe does, but keeps the zone as a word because it has three
// values. Both words are checked before anything is built, the sort first, so when both are wrong
// the error speaks of the sort.
ChoixDesLivraisons choixDesLivraisonsDe(const Json& c) {
  const std::string_view tri = texteDe(c, "tri"), zone = texteDe(c, "zone");
  if (tri != "recent" && tri != "ancien") throw std::invalid_argument("le tri est recent ou ancien");
  if (zone != "toutes" && zone != "bonne" && zone != "hors") throw std::invalid_argument("la zone est toutes, bonne ou hors");
  return {socle::periodeDepuisJson(champ(c, "periode")), std::string(zone), std::string(texteDe(c, "recherche")),
          tri == "ancien"};
}

ChoixDesReglements choixDesReglementsDe(const Json& c) {
  ChoixDesReglements choix;
  choix.periode = socle::periodeDepuisJson(champ(c, "periode"));
  choix.filtre = texteDe(c, "filtre");
  choix.client = texteOuRienDans(c, "client");
  // Grouping is optional: no group gives parClient false, "client" gives true, and any other word
  // throws. Once past the check, the only value left is "client", which is why has_value() alone
  // can decide the flag.
  const auto groupe = texteOuRienDans(c, "groupe");
  if (groupe && *groupe != "client") throw std::invalid_argument("le groupe des factures est client, ou aucun");
  choix.parClient = groupe.has_value();
  return choix;
}

// Fills two levels: the criteria of the list go into choix.liste, while the file and the invoice
// picked by the user stay beside it and may both be absent.
ChoixDesFacturesRecues choixDesFacturesRecuesDe(const Json& c) {
  ChoixDesFacturesRecues choix;
  choix.liste.jour = texteDe(c, "jour");
  choix.liste.onglet = texteDe(c, "onglet");
  choix.liste.emetteur = texteOuRienDans(c, "emetteur");
  choix.liste.periode = socle::periodeDepuisJson(champ(c, "periode"));
  // Same rule as the client grouping of the payments: absent means a flat list, "emetteur" groups
  // by issuer, any other word is refused.
  const auto groupement = texteOuRienDans(c, "groupement");
  if (groupement && *groupement != "emetteur") {
    throw std::invalid_argument("le groupement des factures est emetteur, ou aucun");
  }
  choix.liste.parEmetteur = groupement.has_value();
  choix.liste.recherche = texteDe(c, "recherche");
  choix.dossier = texteOuRienDans(c, "dossier");
  choix.facture = texteOuRienDans(c, "facture");
  return choix;
}

}  // namespace

// Pairs each name callable over the bridge with a lambda that unpacks the argument array by index
// and passes the result to the domain function. The indexes are the contract with the caller:
// inserting an argument in the middle shifts every later one, so both sides must change together.
// The lambdas capture nothing, so each call depends only on its own arguments.
Groupe exportsDesEcransDeLArgent() {
  return {
      {"ecranDesCharges",
       [](const Json& a) -> Json { return ecranDesCharges(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"listeDesCharges",
       [](const Json& a) -> Json {
         return listeDesCharges(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), choixDesChargesDe(argument(a, 4)),
                                entier(a, 5));
       }},
      {"ecranDesApporteurs",
       [](const Json& a) -> Json {
         // The settings come as a list of rows of which only row 0 is read. An empty list becomes
         // a null Json, which keeps reglagesOuNul from being asked for a row that does not exist.
         const Json& reglages = liste(a, 7);
         return ecranDesApporteurs(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5), liste(a, 6),
                                   reglages.empty() ? Json() : reglagesOuNul(reglages, 0), texte(a, 8));
       }},
      {"listeDesApporteurs", [](const Json& a) -> Json { return listeDesApporteurs(argument(a, 0), texte(a, 1)); }},
      {"ficheDeLApporteur",
       [](const Json& a) -> Json {
         // Same reading of the settings as in ecranDesApporteurs, but at index 6, since six row
         // lists come before it here instead of seven.
         const Json& reglages = liste(a, 6);
         return ficheDeLApporteur(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                  reglages.empty() ? Json() : reglagesOuNul(reglages, 0), texte(a, 7), texte(a, 8), texte(a, 9));
       }},
      {"facturesDuRegistre", [](const Json& a) -> Json { return facturesDuRegistre(liste(a, 0), liste(a, 1)); }},
      {"chiffresDesFacturesRecues",
       [](const Json& a) -> Json { return chiffresDesFacturesRecues(liste(a, 0), liste(a, 1), texte(a, 2)); }},
      {"pageDesFacturesRecues",
       [](const Json& a) -> Json {
         return pageDesFacturesRecues(liste(a, 0), liste(a, 1), choixDesFacturesRecuesDe(argument(a, 2)), entier(a, 3));
       }},
      {"dossiersDeLaFactureRecue",
       [](const Json& a) -> Json { return dossiersDeLaFactureRecue(argument(a, 0), argument(a, 1)); }},
      {"bonsARattacher", [](const Json& a) -> Json { return bonsARattacher(liste(a, 0)); }},
      {"bonsChiffres", [](const Json& a) -> Json { return bonsChiffres(liste(a, 0), liste(a, 1)); }},
      {"bonsDeLaPerequation", [](const Json& a) -> Json { return bonsDeLaPerequation(liste(a, 0), liste(a, 1)); }},
      {"soldeDeLaPerequation",
       [](const Json& a) -> Json { return soldeDeLaPerequation(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3)); }},
      {"prevusDeLaPerequation",
       [](const Json& a) -> Json {
         // The settings sit at index 6 again, and an empty list again becomes a null Json.
         const Json& reglages = liste(a, 6);
         return prevusDeLaPerequation(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                                      reglages.empty() ? Json() : reglagesOuNul(reglages, 0), texte(a, 7));
       }},
      {"enTeteDeLaPerequation", [](const Json& a) -> Json { return enTeteDeLaPerequation(liste(a, 0), texte(a, 1)); }},
      {"choixDeLaSimulation",
       [](const Json& a) -> Json {
         return choixDeLaSimulation(liste(a, 0), liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4));
       }},
      {"simulationDeLaPerequation",
       [](const Json& a) -> Json {
         return simulationDeLaPerequation(argument(a, 0), texte(a, 1), texte(a, 2), entier(a, 3), entier(a, 4));
       }},
      {"livreDeLaPerequation",
       [](const Json& a) -> Json {
         // Here the period is the argument itself, not a "periode" field inside an object of
         // choices as in the other calls of this table.
         return livreDeLaPerequation(liste(a, 0), liste(a, 1), socle::periodeDepuisJson(argument(a, 2)), texte(a, 3));
       }},
      {"livraisonsDeLaPerequation",
       [](const Json& a) -> Json {
         return livraisonsDeLaPerequation(liste(a, 0), liste(a, 1), choixDesLivraisonsDe(argument(a, 2)), entier(a, 3),
                                          liste(a, 4));
       }},
      {"reglementsVus",
       [](const Json& a) -> Json {
         // Stands in for two row lists that the caller does not send. It is built on the first
         // call, then shared by later ones, which can only read it because it is const.
         static const Json aucune = Json::array();
         // The braces fill twelve places from ten arguments, so places and indexes drift apart.
         // Counting from 0, argument 1 lands in place 2 and argument 6 in place 7; after the
         // second empty list, argument 7 lands in place 9 and argument 9 in place 11. Moving or
         // dropping an empty list would shift every list after it.
         return reglementsVus({liste(a, 0), aucune, liste(a, 1), liste(a, 2), liste(a, 3), liste(a, 4), liste(a, 5),
                               liste(a, 6), aucune, listeOuCelle(a, 7, 1), liste(a, 8), liste(a, 9)},
                              texte(a, 10));
       }},
      {"ecranDesReglements",
       [](const Json& a) -> Json { return ecranDesReglements(argument(a, 0), choixDesReglementsDe(argument(a, 1)), entier(a, 2)); }},
      {"reglementsDeLEtat", [](const Json& a) -> Json { return reglementsDeLEtat(liste(a, 0)); }},
      {"moisDuResultat",
       [](const Json& a) -> Json {
         return moisDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), texte(a, 3), entier(a, 4), liste(a, 5));
       }},
      {"operationsDuResultat",
       [](const Json& a) -> Json {
         // The choice at index 3 is checked while the arguments are prepared, so a wrong sort
         // throws before any operation is computed. The last row list comes after the choice and
         // the integer, at index 5, not with the first three.
         return operationsDuResultat(liste(a, 0), liste(a, 1), liste(a, 2), choixDuResultatDe(argument(a, 3)), entier(a, 4),
                                     liste(a, 5), texte(a, 6));
       }},
  };
}

}  // namespace ambrelune::pont
