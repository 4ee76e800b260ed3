// The official price structure of a product under a customs regime, as the company sees it: its eleven
// per-litre amounts (centimes), each the company's own when it gave one, else the national one; and what
// an edit of those amounts writes in the company's override.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "socle/comptes.h"
#include "socle/json.h"

namespace ambrelune::referentiels {

// The amounts a company may change, in the structure's order.
inline constexpr std::array<std::string_view, 11> MONTANTS_DE_STRUCTURE = {
    "prix_parite_importation", "droits_de_porte",       "prix_sortie_depot", "redevance_entretien_routier",
    "marge_distributeur",      "perequation_transport", "appui_gaz_butane",  "fonds_de_reserve",
    "prix_vente_detaillant",   "marge_detail",          "prix_officiel",
};
// Their labels, in the same order.
inline constexpr std::array<std::string_view, 11> LIBELLES_DES_MONTANTS = {
    "Prix de parité à l'importation",
    "Droits de porte",
    "Prix sortie dépôt",
    "Redevance d'entretien routier",
    "Marge du distributeur",
    "Péréquation",
    "Appui au gaz butane",
    "Fonds de réserve",
    "Prix de vente au détaillant, en réseau",
    "Marge du détail",
    "Prix de vente à la pompe",
};

// Every column of the national structure, each amount replaced by the override's when it is not null,
// then `surcharge`: the override, or null (pass null for none).
Json structureEffective(const Json& nationale, const Json& surcharge);
// In the order of the national rows, each with the override of the same `structure_id` (the first
// one, should there be two).
Json structuresEffectives(const Json& nationales, const Json& surcharges);

// Amount to the text typed for it; an amount left out is empty.
using MontantsSaisis = std::map<std::string, std::string, std::less<>>;
// The eleven amounts to write, each null when empty or equal to the national amount; on the first text
// that does not read, the fault on that amount and the amounts computed before it.
struct ChangementStructure {
  Json colonnes;
  std::optional<socle::DefautDeSaisie> erreur;
};
ChangementStructure changementDeStructure(const Json& nationale, const MontantsSaisis& saisis);

// The amounts the override sets (not null), in the structure's order; none for a null override.
std::vector<std::string_view> montantsModifies(const Json& surcharge);

}  // namespace ambrelune::referentiels
