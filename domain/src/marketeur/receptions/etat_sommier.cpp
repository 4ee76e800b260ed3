/*
 * Turns sommier rows into values for display: low-stock totals, a state, a pill, a percentage and
 * groups by reception. The functions keep nothing between calls and hand results on through their
 * arguments: a threshold from seuilBasDuProduit fits produitEnSommiers, and a state from
 * etatDuSommier, with the number from bonQuiAEpuise, fits pastilleDuSommier. Grouping is one
 * general routine that takes two orderings, and grouperParReception is that routine with the
 * arrival order filled in.
 */
#include "marketeur/receptions/etat_sommier.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "marketeur/receptions/etapes_dossier.h"
#include "socle/lire_ligne.h"
#include "marketeur/bons/numero_bon.h"
#include "marketeur/commandes/plan_de_service.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view ESSENCE = "essence";
constexpr std::string_view GASOIL = "gasoil";

constexpr std::string_view FERME = "Fermé";
constexpr std::string_view EPUISE = "Épuisé";
constexpr std::string_view EPUISE_PAR = "Épuisé par le bon de livraison ";
constexpr std::string_view ECART = "Écart avec la SGP";
constexpr std::string_view BAS = "Bas";
constexpr std::string_view PAS_UTILISE = "Ouvert, pas encore utilisé";
constexpr std::string_view OUVERT_DEPUIS = "Ouvert depuis ";
constexpr std::string_view OUVERT = "Ouvert";

// A ship's arrival day as its groups sort: not yet arrived counts as the latest.
std::string cleDArrivee(const Json& sommier) {
  // "~" sorts after every digit, so in the descending comparison of grouperParReception a missing
  // day comes ahead of "2026-11-02", which comes ahead of "2026-10-28".
  const std::string_view jour = texteDe(sommier, "arrivee_le");
  return jour.empty() ? std::string("~") : std::string(jour);
}

}  // namespace

std::optional<std::int64_t> seuilBasDuProduit(const Json& reglages, std::string_view produitId) {
  if (reglages.is_null()) return std::nullopt;
  if (produitId == ESSENCE) return entierOuNulDe(reglages, "seuil_bas_essence_litres");
  if (produitId == GASOIL) return entierOuNulDe(reglages, "seuil_bas_gasoil_litres");
  return std::nullopt;
}

// Closed and emptied sommiers are filtered out first, so neither the total nor the two counts
// include them. The set keeps each reception_id once: three open sommiers from two ships give 3
// and 2.
ProduitEnSommiers produitEnSommiers(const Json& sommiers, std::string_view produitId,
                                    std::optional<std::int64_t> seuil) {
  const Json ouverts = sommiersDuProduit(sommiers, produitId);
  std::int64_t total = 0;
  std::set<std::string, std::less<>> receptions;
  for (const Json& sommier : ouverts) {
    total += entierDe(sommier, "solde");
    receptions.emplace(texteDe(sommier, "reception_id"));
  }
  const auto nombre = static_cast<std::int64_t>(ouverts.size());
  // The comparison is strict: with a threshold of 50 000 L, 49 999 is low and 50 000 is not. A
  // product with no open sommier is not low, although its total of 0 is under the threshold.
  return {total, nombre, static_cast<std::int64_t>(receptions.size()), seuil && nombre > 0 && total < *seuil};
}

std::string_view cleDe(EtatSommier etat) {
  switch (etat) {
    case EtatSommier::ferme:
      return "ferme";
    case EtatSommier::epuise:
      return "epuise";
    case EtatSommier::ecart:
      return "ecart";
    case EtatSommier::bas:
      return "bas";
    case EtatSommier::pas_utilise:
      return "pas_utilise";
    case EtatSommier::ancien:
      return "ancien";
    case EtatSommier::ouvert:
      break;
  }
  return "ouvert";
}

// The first test that matches wins, so the order of the lines is the rule. A full sommier of a low
// product is `bas`, not `pas_utilise`, and one never drawn from stays `pas_utilise` however long
// ago it opened.
EtatSommier etatDuSommier(const Json& entree) {
  const bool ferme = renseigne(entree, "ferme_le");
  const std::int64_t solde = entierDe(entree, "solde");
  // Only a closing that left litres behind counts as `ferme`. One closed with nothing left falls
  // to the next test and reads as emptied, the same as an open one whose balance reached 0 or went
  // below.
  if (ferme && entierDe(entree, "ferme_reste_litres") > 0) return EtatSommier::ferme;
  if (ferme || solde <= 0) return EtatSommier::epuise;
  if (ouiDe(entree, "ecartNonExplique")) return EtatSommier::ecart;
  if (ouiDe(entree, "produitBas")) return EtatSommier::bas;
  if (solde == entierDe(entree, "quantite_litres")) return EtatSommier::pas_utilise;
  if (sommierAncien(texteDe(entree, "ouvert_le"), texteDe(entree, "aujourdhui"))) return EtatSommier::ancien;
  return EtatSommier::ouvert;
}

// One pass keeps the best note so far. The day is compared before the number: note 37 of
// 2026-11-05 beats note 40 of 2026-11-03. With `>=`, the later of two equal notes in the list is
// kept.
std::optional<std::int64_t> dernierBonNumerote(const std::vector<const Json*>& bonsDuSommier) {
  const Json* dernier = nullptr;
  for (const Json* bon : bonsDuSommier) {
    if (!socle::estEnCours(*bon) || !estNumerote(*bon)) continue;
    if (!dernier || std::pair(texteDe(*bon, "date_bon"), entierDe(*bon, "numero")) >=
                        std::pair(texteDe(*dernier, "date_bon"), entierDe(*dernier, "numero"))) {
      dernier = bon;
    }
  }
  if (!dernier) return std::nullopt;
  return entierDe(*dernier, "numero");
}

// The balance is not looked at here: the result is simply the last valid note, and it names the
// emptying one only for a sommier already known to be empty. The gathered pointers refer into
// `bons` and last no longer than this call.
std::optional<std::int64_t> bonQuiAEpuise(const Json& bons, std::string_view sommierId) {
  std::vector<const Json*> duSommier;
  for (const Json& bon : bons) {
    if (texteDe(bon, "sommier_id") == sommierId) duSommier.push_back(&bon);
  }
  return dernierBonNumerote(duSommier);
}

// `ouvertLe` is read only for `ancien` and `bon` only for `epuise`; for the other states their
// values have no effect.
PastilleSommier pastilleDuSommier(EtatSommier etat, std::string_view ouvertLe, std::optional<std::int64_t> bon) {
  switch (etat) {
    case EtatSommier::ferme:
      return {"at", std::nullopt, std::string(FERME)};
    case EtatSommier::epuise:
      return {"at", "coche", bon ? std::string(EPUISE_PAR) + troisChiffres(*bon) : std::string(EPUISE)};
    case EtatSommier::ecart:
      return {"er", "alerte", std::string(ECART)};
    case EtatSommier::bas:
      return {"al", "alerte", std::string(BAS)};
    case EtatSommier::pas_utilise:
      return {"pe", std::nullopt, std::string(PAS_UTILISE)};
    case EtatSommier::ancien:
      return {"pe", std::nullopt, std::string(OUVERT_DEPUIS) + socle::nomDuMois(ouvertLe)};
    case EtatSommier::ouvert:
      break;
  }
  return {"pe", std::nullopt, std::string(OUVERT)};
}

Json enJson(const PastilleSommier& pastille) {
  Json json = {{"ton", pastille.ton}};
  // Without an icon the key is left out of the object rather than set to null.
  if (pastille.icone) json["icone"] = *pastille.icone;
  json["libelle"] = pastille.libelle;
  return json;
}

// Multiplying by 100 before dividing keeps the integer division from losing the share: 86 100 L
// left of 344 400 gives 25. The clamp turns a negative balance into 0 and a balance above the
// quantity into 100.
std::int64_t partRestante(std::int64_t solde, std::int64_t quantite) {
  if (quantite <= 0) return 0;
  return std::clamp<std::int64_t>(socle::diviserArrondi(solde * 100, quantite), 0, 100);
}

// Works on pointers into `sommiers` and copies the rows only when building the result. Both
// orderings must be strict, giving false for equal rows, as the standard sorts require. Groups
// that tie stay in the map's order, by reception_id.
Json grouperLesSommiers(const Json& sommiers, const AvantLAutre& dansLeGroupe, const AvantLAutre& entreGroupes) {
  std::map<std::string, std::vector<const Json*>, std::less<>> parReception;
  for (const Json& sommier : sommiers) parReception[std::string(texteDe(sommier, "reception_id"))].push_back(&sommier);

  std::vector<std::vector<const Json*>*> groupes;
  for (auto& [reception, membres] : parReception) {
    // Members are sorted before the groups because `entreGroupes` reads the front of each group.
    // The stored pointers stay valid since the map no longer changes, and a group has at least one
    // member because it is created by its first push.
    std::stable_sort(membres.begin(), membres.end(), [&](const Json* a, const Json* b) { return dansLeGroupe(*a, *b); });
    groupes.push_back(&membres);
  }
  std::stable_sort(groupes.begin(), groupes.end(),
                   [&](const auto* a, const auto* b) { return entreGroupes(*a->front(), *b->front()); });

  Json resultat = Json::array();
  for (const auto* membres : groupes) {
    // The ship and arrival day of the group are taken from its first member alone; the others are
    // expected to carry the same ones.
    const Json& premier = *membres->front();
    Json groupe = {{"reception_id", socle::valeurDe(premier, "reception_id")},
                   {"bateau", texteDe(premier, "bateau")},
                   {"arrivee_le", socle::valeurDe(premier, "arrivee_le")},
                   {"sommiers", Json::array()}};
    for (const Json* sommier : *membres) groupe["sommiers"].push_back(*sommier);
    resultat.push_back(std::move(groupe));
  }
  return resultat;
}

Json grouperParReception(const Json& sommiers) {
  return grouperLesSommiers(
      sommiers,
      [](const Json& a, const Json& b) {
        const std::int64_t qa = entierDe(a, "quantite_litres");
        const std::int64_t qb = entierDe(b, "quantite_litres");
        // The code only decides between equal quantities, which keeps two compartments of the same
        // size in a fixed order.
        return qa != qb ? qa > qb : texteDe(a, "code") < texteDe(b, "code");
      },
      [](const Json& a, const Json& b) {
        const std::string arriveeA = cleDArrivee(a);
        const std::string arriveeB = cleDArrivee(b);
        if (arriveeA != arriveeB) return arriveeA > arriveeB;
        return socle::comparerEnFrancais(texteDe(a, "bateau"), texteDe(b, "bateau")) < 0;
      });
}

}  // namespace ambrelune::marketeur
