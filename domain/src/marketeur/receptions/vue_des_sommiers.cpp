/*
 * Builds the whole sommier list in one call, from the rows given. The products come first, because
 * a sommier's state depends on whether its product is low; then the lines of the latest position
 * are indexed by sommier and those in gap set apart; last, each sommier is copied and given its
 * state, pill, line, gap and notes. The indexes hold pointers into `entree`, which must not change
 * during the call. Notes are answered as positions in the caller's own list, so that list must
 * keep its order.
 */
#include "marketeur/receptions/vue_des_sommiers.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "marketeur/receptions/etat_sommier.h"
#include "socle/lire_ligne.h"
#include "marketeur/receptions/situation_sgp.h"
#include "socle/argent.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

// Answers a reference, hence the static empty list: a missing or null value reads as no rows, and
// the reference stays valid after the return.
const Json& listeDe(const Json& entree, std::string_view nom) {
  static const Json vide = Json::array();
  const Json& valeur = valeurDe(entree, nom);
  return valeur.is_array() ? valeur : vide;
}

template <class V>
using ParId = std::map<std::string, V, std::less<>>;

// Each sommier's notes, in the order read.
ParId<std::vector<const Json*>> bonsParSommier(const Json& bons) {
  ParId<std::vector<const Json*>> parSommier;
  for (const Json& bon : bons) {
    const std::string_view sommier = texteDe(bon, "sommier_id");
    // A note that names no sommier is left out here, but keeps its place in `bons`, so the
    // positions of the others do not shift.
    if (!sommier.empty()) parSommier[std::string(sommier)].push_back(&bon);
  }
  return parSommier;
}

// The positions in `bons` of its notes not cancelled, by note day, the read order kept within a day.
Json bonsEnCours(const Json& bons, const std::vector<const Json*>* siens) {
  std::vector<std::pair<std::string_view, const Json*>> enCours;  // each with its day, read once
  if (siens) {
    for (const Json* bon : *siens) {
      if (socle::estEnCours(*bon)) enCours.emplace_back(texteDe(*bon, "date_bon"), bon);
    }
  }
  // Days compare as text, which follows the calendar only for year-month-day. With notes of the
  // 3rd, the 1st, a cancelled one and another of the 1st, the positions answered are 1, 3, 0.
  std::stable_sort(enCours.begin(), enCours.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Json positions = Json::array();
  // The subtraction gives an index only because each pointer comes from this very array, whose
  // elements are contiguous; pointers into a copy would break it. With no notes the loop does not
  // run, so bons[0] is not read.
  for (const auto& [jour, bon] : enCours) positions.push_back(bon - &bons[0]);
  return positions;
}

Json ouNul(const std::optional<std::int64_t>& valeur) { return valeur ? Json(*valeur) : Json(); }

}  // namespace

Json vueDesSommiers(const Json& entree) {
  const Json& sommiers = listeDe(entree, "sommiers");
  const Json& reglages = valeurDe(entree, "reglages");
  const std::string_view aujourdhui = texteDe(entree, "aujourdhui");
  const std::int64_t seuil = seuilEcartSgp(reglages);

  // A copy, since the caller's list is const: it is sorted here and answered in that order.
  Json produits = listeDe(entree, "produits");
  std::stable_sort(produits.begin(), produits.end(),
                   [](const Json& a, const Json& b) { return entierDe(a, "ordre") < entierDe(b, "ordre"); });
  Json parProduit = Json::object();
  Json seuilsBas = Json::object();
  ParId<bool> produitBas;
  for (const Json& produit : produits) {
    const std::string id(texteDe(produit, "id"));
    const auto seuilBas = seuilBasDuProduit(reglages, id);
    const ProduitEnSommiers enSommiers = produitEnSommiers(sommiers, id, seuilBas);
    parProduit[id] = {{"total", enSommiers.total},
                      {"ouverts", enSommiers.ouverts},
                      {"receptions", enSommiers.receptions},
                      {"bas", enSommiers.bas}};
    // A product without a low threshold keeps its key, with null.
    seuilsBas[id] = ouNul(seuilBas);
    produitBas[id] = enSommiers.bas;
  }

  const Json& derniere = valeurDe(entree, "situation");
  const Json& lignes = listeDe(derniere, "lignes");
  ParId<const Json*> ligneParSommier;
  ParId<const Json*> sommierParId;
  for (const Json& sommier : sommiers) sommierParId.emplace(texteDe(sommier, "id"), &sommier);
  Json lignesEnEcart = Json::array();
  for (const Json& ligne : lignes) {
    const std::string_view sommierId = texteDe(ligne, "sommier_id");
    // When several lines name the same sommier, the first one is kept. A line without a sommier
    // stays out of this index but can still be listed among the gaps below.
    if (!sommierId.empty()) ligneParSommier.emplace(sommierId, &ligne);
    if (!peutExpliquer(ligne, seuil)) continue;
    Json enEcart = ligne;
    const auto sommier = sommierParId.find(sommierId);
    // A line tied to no sommier keeps the code it carries; one tied to a sommier takes that
    // sommier's code, or null when the sommier is not among the rows.
    enEcart["code"] = sommierId.empty()                  ? valeurDe(ligne, "code_sommier")
                      : sommier != sommierParId.end() ? valeurDe(*sommier->second, "code")
                                                         : Json();
    lignesEnEcart.push_back(std::move(enEcart));
  }

  const Json& tousLesBons = listeDe(entree, "bons");
  const auto bons = bonsParSommier(tousLesBons);
  Json vus = Json::array();
  for (const Json& sommier : sommiers) {
    const std::string_view id = texteDe(sommier, "id");
    const auto trouvee = ligneParSommier.find(id);
    const Json* ligne = trouvee == ligneParSommier.end() ? nullptr : trouvee->second;
    // The same test and threshold as for `lignesEnEcart`, so a sommier's gap and the list of gaps
    // agree.
    const bool enEcart = ligne && peutExpliquer(*ligne, seuil);
    const auto bas = produitBas.find(texteDe(sommier, "produit_id"));
    // A product missing from the list counts as not low. A gap whose line has `expliquee_le`
    // filled in no longer weighs on the state, though `ecart` below still shows it.
    const Json entreeEtat = {{"solde", valeurDe(sommier, "solde")},
                             {"quantite_litres", valeurDe(sommier, "quantite_litres")},
                             {"ouvert_le", valeurDe(sommier, "ouvert_le")},
                             {"ferme_le", valeurDe(sommier, "ferme_le")},
                             {"ferme_reste_litres", valeurDe(sommier, "ferme_reste_litres")},
                             {"aujourdhui", aujourdhui},
                             {"produitBas", bas != produitBas.end() && bas->second},
                             {"ecartNonExplique", enEcart && !renseigne(*ligne, "expliquee_le")}};
    const EtatSommier etat = etatDuSommier(entreeEtat);
    const auto bonsDuSommier = bons.find(id);
    const std::vector<const Json*>* siens = bonsDuSommier == bons.end() ? nullptr : &bonsDuSommier->second;
    // Only an exhausted sommier looks for the note that emptied it. The notes are passed
    // unfiltered, cancelled ones included, unlike those of `bonsDuSommier`.
    const std::optional<std::int64_t> epuisePar =
        etat == EtatSommier::epuise && siens ? dernierBonNumerote(*siens) : std::nullopt;

    Json vu = sommier;
    vu["etat"] = cleDe(etat);
    vu["pastille"] = enJson(pastilleDuSommier(etat, texteDe(sommier, "ouvert_le"), epuisePar));
    vu["ligne"] = ligne ? *ligne : Json();
    vu["ecart"] = enEcart ? Json(comparerLigne(entierDe(*ligne, "solde_local_litres"),
                                               entierDe(*ligne, "solde_sgp_litres"), seuil)
                                     .ecart)
                          : Json();
    // `tousLesBons` must be the list that bonsParSommier read, as the positions are measured from
    // its start.
    vu["bonsDuSommier"] = bonsEnCours(tousLesBons, siens);
    vus.push_back(std::move(vu));
  }

  return {{"sommiers", std::move(vus)},
          {"produits", std::move(produits)},
          {"parProduit", std::move(parProduit)},
          {"seuilEcart", seuil},
          {"seuilsBas", std::move(seuilsBas)},
          {"situation", valeurDe(derniere, "situation")},
          {"lignesEnEcart", std::move(lignesEnEcart)}};
}

}  // namespace ambrelune::marketeur
