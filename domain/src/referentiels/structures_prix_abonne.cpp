/*
 * Decides whether a company's row of its own amounts may be written, and answers with the first
 * failure. The national structure must exist, then each amount given must be a whole number of
 * zero or more, then the checks common to the override tables must pass. It only reads; the answer
 * is a refusal or socle::sansAlerte.
 */
#include "referentiels/structures_prix_abonne.h"

#include <string>

#include "referentiels/structures.h"
#include "referentiels/surcharges.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

using socle::Refus;

const Refus STRUCTURE_ABSENTE{"reference_absente", "Cette structure des prix n'existe pas sur le serveur.",
                              "Mettez les référentiels à jour, puis renvoyez.", "structure_id"};
constexpr std::string_view MONTANT_INVALIDE = "Un montant de la structure des prix est un entier, positif ou nul.";
constexpr PhrasesDeLaSurcharge PHRASES{
    "Ces montants sont ceux de leur structure des prix : elle ne change plus.",
    "Cette structure des prix a déjà ses montants chez vous.",
};

}  // namespace

socle::ReponseRegle regleStructurePrixAbonne(const socle::ArgumentsRegle& a) {
  using socle::valeurDe;
  const Json& structure = valeurDe(a.apres, "structure_id");
  // The type is tested first because get_ref throws on a value that is not text.
  if (!structure.is_string() || !a.lecteur.ligne("structures_prix", structure.get_ref<const std::string&>())) {
    return {STRUCTURE_ABSENTE, {}, std::nullopt};
  }
  for (const std::string_view montant : MONTANTS_DE_STRUCTURE) {
    const Json& valeur = valeurDe(a.apres, montant);
    // Null leaves the national amount in place, so it needs no check; 0 goes on and is accepted.
    if (valeur.is_null()) continue;
    const auto centimes = socle::entierSur(valeur);
    if (!centimes || *centimes < 0) {
      return {Refus{"montant_invalide", std::string(MONTANT_INVALIDE), std::nullopt, std::string(montant)},
              {},
              std::nullopt};
    }
  }
  // Comes last, so structure_id is already known to be the text of an existing structure.
  if (auto refus = controlesDeLaSurcharge(a, "structure_id", PHRASES)) return {std::move(refus), {}, std::nullopt};
  return socle::sansAlerte;
}

}  // namespace ambrelune::referentiels
