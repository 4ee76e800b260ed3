// The settings screens' computations over the bridge.
#include "marketeur/reglages/chiffres_des_reglages.h"
#include "marketeur/pont_marketeur.h"
#include "marketeur/reglages/reglages_marketeur.h"
#include "marketeur/reglages/saisie_des_reglages.h"
#include "pont/arguments.h"
#include "pont/reponses.h"

namespace ambrelune::pont {

namespace {

using namespace marketeur;

// Null is a legitimate argument here, for a company without a settings row, and becomes an empty
// optional. Another type than an object is reported through `attendu` with the argument's rank.
std::optional<socle::Ligne> ligneOuRien(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (valeur.is_null()) return std::nullopt;
  if (!valeur.is_object()) attendu(rang, "une ligne de réglages ou null");
  return valeur;
}

// Unlike `ligneOuRien`, null is not accepted: the functions fed by it look up columns straight
// away.
const Json& objetDe(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) attendu(rang, "un objet");
  return valeur;
}

}  // namespace

// Each entry pairs the name used across the bridge with a function that reads its arguments by
// position and returns Json. Constants are exported as functions that ignore their arguments. The
// names are plain strings, so the compiler will not notice a caller left behind by a renaming or a
// change in argument order.
Groupe exportsDesReglages() {
  return {
      {"EXEMPLAIRES_INVALIDES", [](const Json&) -> Json { return EXEMPLAIRES_INVALIDES; }},
      {"IMPRIMANTE_MODELE", [](const Json&) -> Json { return IMPRIMANTE_MODELE; }},
      {"EXEMPLAIRES_PAR_DEFAUT", [](const Json&) -> Json { return EXEMPLAIRES_PAR_DEFAUT; }},
      {"ditLaMeme", [](const Json& a) -> Json { return ditLaMeme(texte(a, 0), texte(a, 1)); }},
      {"changementDeLEntete", [](const Json& a) -> Json { return changementDeLEntete(objetDe(a, 0)); }},
      {"changementDesSeuils",
       [](const Json& a) -> Json {
         // The variant becomes an object with a single key, `defaut` or `changement`, so the
         // caller tells the outcomes apart by the key present. The refusal's code is not passed
         // on, only its field and message.
         const auto changement = changementDesSeuils(objetDe(a, 0));
         if (const auto* refus = std::get_if<socle::Refus>(&changement)) {
           return {{"defaut", {{"champ", refus->champ.value_or("")}, {"message", refus->message}}}};
         }
         return {{"changement", std::get<Json>(changement)}};
       }},
      {"exemplairesSaisis", [](const Json& a) -> Json { return ouNul(exemplairesSaisis(texte(a, 0))); }},
      {"gabaritAEnregistrer", [](const Json& a) -> Json { return gabaritAEnregistrer(ligneOuRien(a, 0)); }},
      {"chiffresDesSeuils", [](const Json& a) -> Json { return chiffresDesSeuils(objetDe(a, 0)); }},
      {"prochainNumeroDesReglages",
       [](const Json& a) -> Json {
         // A null row is turned back into a null Json, which `prochainNumeroDesReglages`
         // recognises by its `is_object` test.
         return enJson(prochainNumeroDesReglages(liste(a, 0), ligneOuRien(a, 1).value_or(Json()), texte(a, 2), entier(a, 3)));
       }},
      {"posteEmetteurDesReglages",
       [](const Json& a) -> Json {
         // The arguments are, in order, whether this is the issuing desk, the issuing desk's name
         // or null, the office, and the sheet count or null.
         const PosteEmetteur poste = posteEmetteurDesReglages(booleen(a, 0), texteOuNul(a, 1), texte(a, 2), entierOuNul(a, 3));
         return {{"poste", poste.poste}, {"suite", poste.suite}};
       }},
      {"apercuDeLEntete", [](const Json& a) -> Json { return apercuDeLEntete(texte(a, 0), texteOuNul(a, 1)); }},
      {"decalagesEnMots", [](const Json& a) -> Json { return decalagesEnMots(entier(a, 0), entier(a, 1)); }},
      {"papierDeLaLiasse", [](const Json& a) -> Json { return papierDeLaLiasse(entierOuNul(a, 0)); }},
  };
}

}  // namespace ambrelune::pont
