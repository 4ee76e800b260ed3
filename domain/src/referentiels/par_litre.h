// Reading a per-litre amount typed in a reference screen: the grid's tariffs and the structure's
// amounts, which are never negative and never have more than twelve digits before the decimal mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::referentiels {

// Centimes, or null: white space of any kind ignored, the first comma read as the decimal point, then
// one to twelve digits and at most two decimals, no sign. "10 450" → 1045000, "10450,5" → 1045050,
// "9 894.38" → 989438; "-5", "1,234" and a thirteen-digit whole part give null.
std::optional<std::int64_t> parLitreDepuisTexte(std::string_view texte);

// The text a field holds for an amount, without blanks: 1045000 → "10450", 1045050 → "10450,50", which
// parLitreDepuisTexte reads back. A negative amount: std::invalid_argument.
std::string parLitreEnTexte(std::int64_t centimes);

// The sentence under a field whose text does not read: "Le tarif s'écrit en chiffres, avec deux
// décimales au plus."
std::string parLitreIllisible(std::string_view sujet);

}  // namespace ambrelune::referentiels
