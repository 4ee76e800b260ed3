/*
 * Checks a row of company values for one destination before it is written. The tests run in a
 * fixed order and the first failure gives the refusal: the destination, the tariff, the name, the
 * offer, then the controls shared with other overrides. Null is accepted for the last three
 * columns, where it leaves the grid's value or the default in force.
 */
#include "referentiels/destinations_abonne.h"

#include "referentiels/surcharges.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

using socle::Refus;

// The texts follow the order of Refus: code, message, next step, field.
const Refus DESTINATION_ABSENTE{
    "reference_absente", "Cette destination n'est pas dans la grille du serveur.",
    "Choisissez une autre destination : la grille de cet appareil se met à jour seule avec le réseau.",
    "destination_id"};
const Refus TARIF_INVALIDE{"montant_invalide", "Un tarif est un montant entier, positif ou nul.", std::nullopt,
                           "tarif"};
const Refus NOM_MANQUANT{"nom_manquant", "Donnez le nom de la destination, ou gardez celui de la grille.", std::nullopt,
                         "nom"};
const Refus ACTIVE_INVALIDE{"active_invalide", "Une destination est proposée ou ne l'est pas.", std::nullopt, "active"};
constexpr PhrasesDeLaSurcharge PHRASES{
    "Ces valeurs sont celles de leur destination : elle ne change plus.",
    "Cette destination a déjà ses valeurs chez vous.",
};

}  // namespace

socle::ReponseRegle regleDestinationAbonne(const socle::ArgumentsRegle& a) {
  using socle::valeurDe;
  const Json& destination = valeurDe(a.apres, "destination_id");
  // The type test comes first because get_ref throws on a value that is not a string.
  if (!destination.is_string() || !a.lecteur.ligne("destinations", destination.get_ref<const std::string&>())) {
    return {DESTINATION_ABSENTE, {}, std::nullopt};
  }
  if (const Json& tarif = valeurDe(a.apres, "tarif"); !tarif.is_null()) {
    // 0 passes; -1 is refused, and so is 12.5, which is no whole number.
    const auto centimes = socle::entierSur(tarif);
    if (!centimes || *centimes < 0) return {TARIF_INVALIDE, {}, std::nullopt};
  }
  // A null name passes and keeps the grid's, but a text of blanks trims to nothing and is refused.
  if (const Json& nom = valeurDe(a.apres, "nom");
      nom.is_string() && socle::unicode::rogner(nom.get_ref<const std::string&>()).empty()) {
    return {NOM_MANQUANT, {}, std::nullopt};
  }
  // The offer may be written as a boolean or as 0 or 1; 2 or "1" is refused.
  if (const Json& active = valeurDe(a.apres, "active");
      !active.is_null() && !active.is_boolean() && !(active.is_number() && (active == 0 || active == 1))) {
    return {ACTIVE_INVALIDE, {}, std::nullopt};
  }
  if (auto refus = controlesDeLaSurcharge(a, "destination_id", PHRASES)) return {std::move(refus), {}, std::nullopt};
  return socle::sansAlerte;
}

}  // namespace ambrelune::referentiels
