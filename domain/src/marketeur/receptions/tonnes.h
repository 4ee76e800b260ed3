// Tonnes as the supply papers write them, to the kilo: reading what is typed, writing it back, and
// litres back to tonnes. Tonnes become whole kilos once (referentiels::kilosDesTonnes); every
// conversion then works in integers, and the tolerance below only decides whether typed tonnes are
// valid. Tonnes to litres is referentiels::litresDepuisTonnes, `litresDesTonnes` over the bridge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::marketeur {

inline constexpr int DECIMALES_TONNES = 3;

// A finite number above 0 whose kilos are whole (tonnes × 1 000 within 0.000001 of an integer).
bool tonnesValides(std::optional<double> tonnes);
// Typed tonnes: null for an empty text, NaN for what is not a number. Ordinary, no-break and narrow
// no-break spaces are removed and the first comma becomes a point; digits with an optional decimal
// part are left.
std::optional<double> lireTonnes(std::string_view texte);
// "40", "40,250", "1 200" (U+202F): whole tonnes, and the kilos only when there are some; no unit.
// Tonnes that are not finite throw std::range_error.
std::string formaterTonnes(double tonnes);
// Litres × 1 000 / litres per tonne rounded half away from zero to a whole kilo, in tonnes. The litres
// per tonne above 0, else std::range_error.
double tonnesDesLitres(std::int64_t litres, std::int64_t litresParTonne);

}  // namespace ambrelune::marketeur
