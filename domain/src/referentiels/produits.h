// How a product is named after a quantity or on its own, and its tonnes read as litres. The two
// products of the price structure have fixed national ids; any other product is named from its row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::referentiels {

inline constexpr std::string_view ESSENCE = "essence";
inline constexpr std::string_view GASOIL = "gasoil";

// After a quantity: "d'essence", "de gasoil"; another product: its name (its id when the name is
// blank) in lower case after "d'" before a vowel, an h or é, è, ê, else after "de " ("d'huile",
// "de pétrole").
std::string duProduit(std::string_view produitId, std::optional<std::string_view> nom);
// "Essence", "Gasoil", or the name (the id when the name is blank) with a capital first letter.
std::string nomDuProduit(std::string_view produitId, std::optional<std::string_view> nom);

// Tonnes × litres per tonne to the nearest whole litre, a half rounding up: the tonnes are taken to the
// nearest kilo, then the product is divided exactly, so 0.35 t at 1350 L/t gives 473 L. Tonnes that are
// not finite, or a result beyond 2^53 − 1, throw std::range_error (a programming error).
std::int64_t litresDepuisTonnes(double tonnes, std::int64_t litresParTonne);
// Tonnes taken to the nearest kilo, without the unit: the whole tonnes by formaterEntier, then a comma and
// the three figures of the kilos only when there are some ("40", "40,250", "1 200"). Tonnes that are not
// finite or beyond safe integers throw std::range_error (a programming error).
std::string formaterTonnes(double tonnes);

}  // namespace ambrelune::referentiels
