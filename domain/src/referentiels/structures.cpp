/*
 * Lays a company's override over a national price structure and works out which columns an edit
 * should write. Null means "keep the national amount" throughout: one function skips it, another
 * writes it, a third leaves it out of its list.
 */
#include "referentiels/structures.h"

#include <cstddef>

#include "referentiels/par_litre.h"
#include "referentiels/surcharges.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

using socle::valeurDe;

Json structureEffective(const Json& nationale, const Json& surcharge) {
  Json effective = nationale;
  for (const std::string_view montant : MONTANTS_DE_STRUCTURE) {
    // Only null counts as absent: an override of 0 replaces the national amount.
    if (const Json& donne = valeurDe(surcharge, montant); !donne.is_null()) effective[std::string(montant)] = donne;
  }
  effective["surcharge"] = surcharge;
  return effective;
}

Json structuresEffectives(const Json& nationales, const Json& surcharges) {
  return superposer(nationales, surcharges, "structure_id", structureEffective);
}

ChangementStructure changementDeStructure(const Json& nationale, const MontantsSaisis& saisis) {
  ChangementStructure changement{Json::object(), std::nullopt};
  // Every column starts as null, so all the keys are there even on an early return, and writing
  // them clears an amount that was overridden before.
  for (const std::string_view montant : MONTANTS_DE_STRUCTURE) changement.colonnes[std::string(montant)] = nullptr;
  for (std::size_t i = 0; i < MONTANTS_DE_STRUCTURE.size(); ++i) {
    const std::string_view montant = MONTANTS_DE_STRUCTURE[i];
    const auto saisi = saisis.find(montant);
    // An amount missing from the map and one typed as blanks are treated alike.
    const std::string_view texte = saisi == saisis.end() ? std::string_view() : socle::unicode::rogner(saisi->second);
    if (texte.empty()) continue;
    const auto centimes = parLitreDepuisTexte(texte);
    if (!centimes) {
      changement.erreur = socle::DefautDeSaisie{std::string(montant), parLitreIllisible(LIBELLES_DES_MONTANTS[i])};
      return changement;
    }
    // With 1045000 national, "10 450" stays null while "10450,5" writes 1045050.
    if (valeurDe(nationale, montant) != *centimes) changement.colonnes[std::string(montant)] = *centimes;
  }
  return changement;
}

std::vector<std::string_view> montantsModifies(const Json& surcharge) {
  std::vector<std::string_view> modifies;
  for (const std::string_view montant : MONTANTS_DE_STRUCTURE) {
    if (!valeurDe(surcharge, montant).is_null()) modifies.push_back(montant);
  }
  return modifies;
}

}  // namespace ambrelune::referentiels
