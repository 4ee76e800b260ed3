// Reference data over the bridge, under the names TypeScript and the command line use. Rows cross as
// JSON objects; what a screen works out for each row of a list (a product's words, a tariff's zone and
// margin, whether an override changes anything) takes the list and answers one value per row, in order.
#include <stdexcept>
#include <string>

#include "pont/arguments.h"
#include "pont/groupes.h"
#include "pont/reponses.h"
#include "referentiels/destinations.h"
#include "referentiels/grille.h"
#include "referentiels/par_litre.h"
#include "referentiels/produits.h"
#include "referentiels/structures.h"
#include "referentiels/structures_en_vigueur.h"
#include "socle/valeurs.h"

namespace ambrelune::pont {

namespace {

using namespace referentiels;

// The reference is handed on from argument without a copy, so the caller must use it while the
// arguments are alive. The readers below that return const Json& work the same way.
const Json& ligne(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object()) attendu(rang, "une ligne");
  return valeur;
}

// Null is let through because it stands for a national row without an override; structureEffective
// then stores that null under `surcharge`.
const Json& ligneOuNulle(const Json& arguments, std::size_t rang) {
  const Json& valeur = argument(arguments, rang);
  if (!valeur.is_object() && !valeur.is_null()) attendu(rang, "une ligne ou null");
  return valeur;
}

// Checks every element before the list is used, so a single value that is not an object refuses
// the whole list. An empty list passes.
const Json& lignes(const Json& arguments, std::size_t rang) {
  const Json& valeurs = liste(arguments, rang);
  for (const Json& valeur : valeurs) {
    if (!valeur.is_object()) attendu(rang, "une liste de lignes");
  }
  return valeurs;
}

// A missing key and a value of the wrong type are reported in the same words, and keys other than
// the three are ignored. The tarif stays the text as typed: no number is read from it here.
SaisieDestination saisieDestination(const Json& arguments, std::size_t rang) {
  const Json& saisie = argument(arguments, rang);
  // The key is tested before the subscript because reading an absent key of a const Json is
  // undefined. The stated return type hands back a reference; a deduced one would copy the value.
  const auto champ = [&](const char* cle) -> const Json& {
    if (!saisie.is_object() || !saisie.contains(cle)) attendu(rang, "{nom, tarif, active}");
    return saisie[cle];
  };
  const Json &nom = champ("nom"), &tarif = champ("tarif"), &active = champ("active");
  if (!nom.is_string() || !tarif.is_string() || !active.is_boolean()) attendu(rang, "{nom, tarif, active}");
  return {nom.get<std::string>(), tarif.get<std::string>(), active.get<bool>()};
}

// The keys are not compared with MONTANTS_DE_STRUCTURE: changementDeStructure looks up its own
// names, so an unknown key has no effect. An empty object gives an empty map, for which every
// column comes out null. A number is refused rather than turned into text.
MontantsSaisis montantsSaisis(const Json& arguments, std::size_t rang) {
  const Json& saisis = argument(arguments, rang);
  if (!saisis.is_object()) attendu(rang, "{montant: texte}");
  MontantsSaisis montants;
  for (const auto& [montant, texte] : saisis.items()) {
    if (!texte.is_string()) attendu(rang, "{montant: texte}");
    montants.emplace(montant, texte.get<std::string>());
  }
  return montants;
}

// {colonnes, erreur}: what an edit writes, or the fault that stops it.
template <class Changement>
Json changementEnJson(const Changement& changement) {
  // A template because destination and structure edits have different result types; it needs just
  // the two members. Both keys are present in the answer whether or not there is a fault. After a
  // fault, a structure's colonnes holds only part of the edit, so erreur must be looked at before
  // colonnes is written.
  return {{"colonnes", changement.colonnes}, {"erreur", enJson(changement.erreur)}};
}

// An element that is an override row or null.
const Json& surchargeOuNulle(const Json& surcharge) {
  // Serves inside parLigne, whose function sees an element but not the position of its argument;
  // hence a plain exception instead of attendu.
  if (!surcharge.is_object() && !surcharge.is_null()) throw std::invalid_argument("une ligne ou null attendue");
  return surcharge;
}

}  // namespace

// Ties each exported name to a function from the JSON argument list to a JSON value. An entry
// reads its arguments by position, calls the domain function and converts the result; the stated
// Json return type gives entries with different results one signature. Results that are
// std::optional pass through ouNul, and functions of a single row are spread over the list in
// argument 0 by parLigne.
Groupe groupeReferentiels() {
  return {
      {"ESSENCE", [](const Json&) -> Json { return ESSENCE; }},
      {"GASOIL", [](const Json&) -> Json { return GASOIL; }},
      {"MONTANTS_DE_STRUCTURE", [](const Json&) -> Json { return MONTANTS_DE_STRUCTURE; }},
      {"LIBELLES_DES_MONTANTS",
       [](const Json&) -> Json {
         // The two arrays are parallel, so one index pairs them: "marge_detail" gets "Marge du
         // détail". The object carries the pairing and not the order, which MONTANTS_DE_STRUCTURE
         // gives.
         Json libelles = Json::object();
         for (std::size_t i = 0; i < MONTANTS_DE_STRUCTURE.size(); ++i) {
           libelles[std::string(MONTANTS_DE_STRUCTURE[i])] = LIBELLES_DES_MONTANTS[i];
         }
         return libelles;
       }},

      {"duProduit",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& p) { return duProduit(produitIdDe(p), nomDuProduitDe(p)); });
       }},
      {"nomDuProduit",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& p) { return nomDuProduit(produitIdDe(p), nomDuProduitDe(p)); });
       }},
      {"litresDepuisTonnes", [](const Json& a) -> Json { return litresDepuisTonnes(nombreDecimal(a, 0), entier(a, 1)); }},

      {"destinationEffective",
       [](const Json& a) -> Json { return destinationEffective(ligne(a, 0), ligneOuNulle(a, 1)); }},
      {"destinationsEffectives",
       [](const Json& a) -> Json { return destinationsEffectives(lignes(a, 0), lignes(a, 1)); }},
      {"structureEffective", [](const Json& a) -> Json { return structureEffective(ligne(a, 0), ligneOuNulle(a, 1)); }},
      {"structuresEffectives", [](const Json& a) -> Json { return structuresEffectives(lignes(a, 0), lignes(a, 1)); }},

      {"margeDePerequation",
       [](const Json& a) -> Json {
         // The perequation goes first here and the tarif second, the reverse of
         // zoneDeLaDestination below. Both are integers, so swapping them would still compile.
         return parLigne(a, 0, [](const Json& d) {
           return margeDePerequation(entierDans(d, "perequation"), entierDans(d, "tarif"));
         });
       }},
      {"zoneDeLaDestination",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& d) {
           return nomDe(zoneDeLaDestination(entierDans(d, "tarif"), entierDans(d, "perequation")));
         });
       }},
      {"formaterEcartParLitre",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& centimes) {
           // The elements are bare numbers and not rows, so the check is made here; n must be
           // tested before it is dereferenced.
           const auto n = entierSur(centimes);
           if (!n) throw std::invalid_argument("un écart est un entier de centimes");
           return formaterEcartParLitre(*n);
         });
       }},
      {"comparerAuPrixDuDetaillant",
       [](const Json& a) -> Json {
         // The return type has to be stated: a lambda cannot deduce one from a braced list, and
         // Json turns these two pairs into an object.
         return parLigne(a, 0, [](const Json& p) -> Json {
           const auto comparaison =
               comparerAuPrixDuDetaillant(entierDans(p, "prixConvenu"), entierDans(p, "prixDetaillant"));
           return {{"sens", nomDe(comparaison.sens)}, {"ecart", comparaison.ecart}};
         });
       }},

      {"moisDesStructures", [](const Json& a) -> Json { return moisDesStructures(textes(a, 0)); }},
      {"structureEnVigueur",
       [](const Json& a) -> Json { return ouNul(structureEnVigueur(textes(a, 0), texte(a, 1))); }},
      {"datePublicationDuMois",
       [](const Json& a) -> Json { return ouNul(datePublicationDuMois(lignes(a, 0), texte(a, 1))); }},
      {"derniereMiseAJour", [](const Json& a) -> Json { return ouNul(derniereMiseAJour(lignes(a, 0))); }},
      {"structureDuJour",
       [](const Json& a) -> Json {
         // The order is structures, overrides, regime, product, day. The last three are all texts,
         // so a regime and a product given in the wrong order raise no error here; they merely
         // match no row.
         return ouNul(structureDuJour(lignes(a, 0), lignes(a, 1), texte(a, 2), texte(a, 3), texte(a, 4)));
       }},

      {"parLitreDepuisTexte", [](const Json& a) -> Json { return ouNul(parLitreDepuisTexte(texte(a, 0))); }},
      {"parLitreEnTexte", [](const Json& a) -> Json { return parLitreEnTexte(entier(a, 0)); }},
      {"changementDeDestination",
       [](const Json& a) -> Json {
         return changementEnJson(changementDeDestination(ligne(a, 0), saisieDestination(a, 1)));
       }},
      {"changementDeStructure",
       [](const Json& a) -> Json {
         // The first argument must be the national row, not the effective one, because an amount
         // equal to that row's is written as null. With 100 national and 120 in the override,
         // "1,20" gives 120 against the national row; against the effective row it would give null
         // and drop the company's amount.
         return changementEnJson(changementDeStructure(ligne(a, 0), montantsSaisis(a, 1)));
       }},
      {"destinationModifiee",
       [](const Json& a) -> Json {
         return parLigne(a, 0, [](const Json& s) { return destinationModifiee(surchargeOuNulle(s)); });
       }},
      {"montantsModifies",
       [](const Json& a) -> Json {
         // Null elements are accepted so that the answers stay aligned with a list in which some
         // rows have no override; such an element gives an empty list.
         return parLigne(a, 0, [](const Json& s) { return montantsModifies(surchargeOuNulle(s)); });
       }},
  };
}

}  // namespace ambrelune::pont
