/*
 * Matches override rows to the national items they modify, and checks an override before it is
 * written. superposer treats whole lists, while surchargeDe looks up one item for one company.
 * controlesDeLaSurcharge refuses a second row of a company for the same item, which is what lets
 * the lookups stop at the first match. The designating column is a parameter, so the code is not
 * tied to one table.
 */
#include "referentiels/surcharges.h"

#include <map>
#include <string>

#include "socle/changements.h"
#include "socle/rejouer.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

using socle::Refus;
using socle::valeurDe;

const Refus CREE_LE_FIGE{"cree_le_fige", "La date de création ne change pas.", std::nullopt, std::nullopt};
constexpr std::string_view MODIFIEZ_LA_LIGNE = "Modifiez la ligne qui existe déjà.";

bool memeTexte(const Json& valeur, std::string_view texte) { return valeur.is_string() && valeur == texte; }

}  // namespace

Json superposer(const Json& nationales, const Json& surcharges, std::string_view colonne, Effective effective) {
  std::map<std::string, const Json*, std::less<>> parItem;
  for (const Json& surcharge : surcharges) {
    const Json& item = valeurDe(surcharge, colonne);
    // emplace leaves an existing key alone, so the first override of an item wins. The map holds
    // pointers into `surcharges` instead of copies.
    if (item.is_string()) parItem.emplace(item.get<std::string>(), &surcharge);
  }
  Json effectives = Json::array();
  for (const Json& nationale : nationales) {
    const Json& id = valeurDe(nationale, "id");
    const auto trouvee = id.is_string() ? parItem.find(id.get_ref<const std::string&>()) : parItem.end();
    // A national row without an override, or whose id is not text, is still passed on with null,
    // so the result has one element per national row.
    effectives.push_back(effective(nationale, trouvee == parItem.end() ? Json() : *trouvee->second));
  }
  return effectives;
}

Json surchargeDe(const socle::Lecteur& lecteur, std::string_view table, std::string_view colonne,
                 std::string_view abonneId, std::string_view itemId) {
  for (Json& ligne : lecteur.lignes(table, colonne, Json(std::string(itemId)))) {
    // The reader filters by item and this line by company; another company's override of the same
    // item is passed over.
    if (memeTexte(valeurDe(ligne, "abonne_id"), abonneId)) return std::move(ligne);
  }
  return nullptr;
}

std::optional<Refus> controlesDeLaSurcharge(const socle::ArgumentsRegle& a, std::string_view colonne,
                                            const PhrasesDeLaSurcharge& phrases) {
  const socle::Ligne& apres = a.apres;
  if (!memeTexte(valeurDe(apres, "abonne_id"), a.contexte.abonneId)) return socle::autreAbonne();
  const Json& item = valeurDe(apres, colonne);
  // Without a previous row there is nothing to compare, so a new row goes straight to the search
  // for duplicates.
  if (a.avant) {
    if (!socle::memeValeur(valeurDe(*a.avant, colonne), item)) {
      return Refus{"reference_figee", std::string(phrases.referenceFigee), std::nullopt, std::string(colonne)};
    }
    if (!socle::memeValeur(valeurDe(*a.avant, "cree_le"), valeurDe(apres, "cree_le"))) return CREE_LE_FIGE;
  }
  for (const socle::Ligne& autre : a.lecteur.lignes(a.ecriture.table, colonne, item)) {
    // The row being changed may be among those read, so it is told apart by its id; otherwise it
    // would count as its own duplicate.
    if (valeurDe(autre, "id") != valeurDe(apres, "id") &&
        memeTexte(valeurDe(autre, "abonne_id"), a.contexte.abonneId)) {
      return Refus{"deja_modifiee", std::string(phrases.dejaModifiee), std::string(MODIFIEZ_LA_LIGNE),
                   std::string(colonne)};
    }
  }
  return std::nullopt;
}

}  // namespace ambrelune::referentiels
