// Money and quantities, integers only: totals in whole francs (GNF), per-litre amounts in centimes of a
// franc, quantities in whole litres. No floating-point value ever decides a rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::socle {

inline constexpr std::int64_t ENTIER_SUR_MAX = 9007199254740991;  // 2^53 − 1, as on the page
inline constexpr std::string_view DIVISION_HORS_LIMITES =
    "diviserArrondi attend deux entiers sûrs et un diviseur positif";

// numerateur / diviseur rounded to the nearest, half away from zero: 250/100 → 3, −250/100 → −3.
// Both within ±(2^53 − 1) and the divisor above 0, else std::range_error (a programming error).
std::int64_t diviserArrondi(std::int64_t numerateur, std::int64_t diviseur);
// litres × centimesParLitre / 100 rounded: every amount in francs derived from a per-litre price.
// The product is exact; beyond ±(2^53 − 1) it throws as diviserArrondi does.
std::int64_t montantFrancs(std::int64_t litres, std::int64_t centimesParLitre);
// montantFrancs, or nothing where it would throw: how a rule refuses figures no computation could take.
std::optional<std::int64_t> montantFrancsSur(std::int64_t litres, std::int64_t centimesParLitre);

// Typed per-litre amount to centimes ("1 142,35" → 114235, "90.2" → 9020, "-5" → −500), or null: at
// most two decimals, either decimal mark, spaces of any kind ignored, within ±(2^53 − 1).
std::optional<std::int64_t> centimesDepuisTexte(std::string_view texte);
// Typed whole number ("25 000" → 25000), or null: digits only, within 2^53 − 1.
std::optional<std::int64_t> entierDepuisTexte(std::string_view texte);

// Whether a row is not cancelled: its `annule_le` is empty (null, absent or "").
bool estEnCours(const Json& ligne);
// The rows not cancelled: the only ones that count in any computation.
Json enCours(const Json& lignes);

}  // namespace ambrelune::socle
