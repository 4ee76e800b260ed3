// A sommier as the sommier list shows it: its state, the graver winning, its pill, the share left, the
// product's open sommiers against the low threshold, and the sommiers grouped by the ship that brought
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

// The settings' low threshold of petrol or diesel (`seuil_bas_essence_litres`,
// `seuil_bas_gasoil_litres`); null for another product or without settings row.
std::optional<std::int64_t> seuilBasDuProduit(const Json& reglages, std::string_view produitId);

struct ProduitEnSommiers {
  std::int64_t total;       // litres left in the product's open sommiers
  std::int64_t ouverts;     // their number
  std::int64_t receptions;  // the distinct ships they came with
  bool bas;                 // a threshold given, one open at least, and the total under it
};
// `sommiers`: with their `solde`; open means no `ferme_le` and a balance above 0.
ProduitEnSommiers produitEnSommiers(const Json& sommiers, std::string_view produitId,
                                    std::optional<std::int64_t> seuil);

// In order of gravity.
enum class EtatSommier { ferme, epuise, ecart, bas, pas_utilise, ancien, ouvert };
std::string_view cleDe(EtatSommier etat);
// `EntreeEtatSommier`: `solde`, `quantite_litres`, `ouvert_le`, `ferme_le`, optional
// `ferme_reste_litres`, `aujourdhui`, `produitBas`, `ecartNonExplique`.
EtatSommier etatDuSommier(const Json& entree);

// `bons`: notes with `sommier_id`, `numero`, `annee`, `date_bon`, `annule_le`. Among the numbered notes
// not cancelled of that sommier, by note day then number, the last one's number; null when none.
std::optional<std::int64_t> bonQuiAEpuise(const Json& bons, std::string_view sommierId);
// The same over the notes of one sommier already gathered.
std::optional<std::int64_t> dernierBonNumerote(const std::vector<const Json*>& bonsDuSommier);

struct PastilleSommier {
  std::string_view ton;                 // pe, al, er, at
  std::optional<std::string_view> icone;  // alerte, coche
  std::string libelle;
};
// "Épuisé par le bon de livraison 037" when the emptying note is known; "Ouvert depuis octobre" for an
// old sommier.
PastilleSommier pastilleDuSommier(EtatSommier etat, std::string_view ouvertLe, std::optional<std::int64_t> bonQuiAEpuise);
Json enJson(const PastilleSommier& pastille);

// The balance as a whole percentage of the quantity, kept within 0 to 100; 0 for no quantity.
std::int64_t partRestante(std::int64_t solde, std::int64_t quantite);

// `sommiers`: with `reception_id`, `bateau`, `arrivee_le`, `quantite_litres`, `code`. One group
// {`reception_id`, `bateau`, `arrivee_le`, `sommiers`} per ship: the latest arrival first (a ship not
// yet arrived counts as the latest), then by ship name in French order; inside, the largest quantity
// first, then by code.
Json grouperParReception(const Json& sommiers);

// Whether the first sommier comes before the second.
using AvantLAutre = std::function<bool(const Json& a, const Json& b)>;
// One group {`reception_id`, `bateau`, `arrivee_le`, `sommiers`} per reception; inside a group the
// sommiers in `dansLeGroupe` order, the groups in `entreGroupes` order of their first sommiers.
Json grouperLesSommiers(const Json& sommiers, const AvantLAutre& dansLeGroupe, const AvantLAutre& entreGroupes);

}  // namespace ambrelune::marketeur
