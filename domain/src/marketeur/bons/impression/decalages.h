// The print offsets: how far the calibration moves every mention of a note, in tenths of a millimetre,
// positive to the right and downwards; stored in the marketer's settings within DECALAGE_MAXIMUM either
// way. And how the settings screens read and write them in millimetres, and the print screen says them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::marketeur {

inline constexpr std::int64_t DECALAGE_MAXIMUM = 500;  // 50 mm

struct Decalages {
  std::int64_t horizontal = 0;
  std::int64_t vertical = 0;

  bool operator==(const Decalages&) const = default;
};

// Typed millimetres to tenths: "2" → 20, "1,5" → 15, "−1" → −10, "+3" → 30; empty or a lone minus is 0;
// more than one decimal ("1,25"), anything else, or a value beyond what a tenth counts: null.
std::optional<std::int64_t> dixiemesDepuisMm(std::string_view texte);
// The absolute value in millimetres: 20 → "2", −15 → "1,5".
std::string mmPourChamp(std::int64_t dixiemes);
// The same, with the minus sign U+2212 when negative: −15 → "−1,5".
std::string mmSignesPourChamp(std::int64_t dixiemes);

// The offsets said in words, horizontal first, each to the nearest millimetre (a half upwards):
// {15, −4} → "2 mm à droite", "0 mm vers le haut"; a zero offset says nothing, both zero "Aucun décalage".
std::vector<std::string> calageEnMots(const Decalages& decalages);

}  // namespace ambrelune::marketeur
