/*
 * Maps the form's keys onto the columns of a client write in one stateless pass. The telephone
 * goes through telephoneSaisi, as the station's does, so both forms read a number alike.
 */
#include "marketeur/clients/saisie_de_la_fiche.h"

#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/clients/saisie_de_la_station.h"
#include "socle/argent.h"

namespace ambrelune::marketeur {

namespace {

Json texteOuNul(const std::string& texte) { return texte.empty() ? Json() : Json(texte); }

// The JSON type carries the outcome: "" gives null, readable francs an integer, "abc" the string
// "abc".
Json plafondDepuis(const std::string& texte) {
  if (texte.empty()) return nullptr;
  if (const auto francs = socle::entierDepuisTexte(texte)) return *francs;
  return texte;
}

}  // namespace

Json saisieDeLaFiche(const Json& valeur) {
  return {{"nom", texteRogneDe(valeur, "nom")},
          {"genre", texteRogneDe(valeur, "genre")},
          {"telephone", telephoneSaisi(texteDe(valeur, "telephone"))},
          {"proprietaire", texteOuNul(texteRogneDe(valeur, "proprietaire"))},
          {"transporteur_id", texteOuNul(texteRogneDe(valeur, "transporteurId"))},
          {"plafond_credit", plafondDepuis(texteRogneDe(valeur, "plafond"))}};
}

}  // namespace ambrelune::marketeur
