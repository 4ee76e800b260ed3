// The print offsets: how far the calibration moves every mention of a note, in tenths of a millimetre,
// positive to the right and downwards. Stored in the marketer's settings within DECALAGE_MAXIMUM either
// way.
#pragma once

#include <cstdint>

namespace ambrelune::marketeur {

inline constexpr std::int64_t DECALAGE_MAXIMUM = 500;  // 50 mm

struct Decalages {
  std::int64_t horizontal = 0;
  std::int64_t vertical = 0;

  bool operator==(const Decalages&) const = default;
};

}  // namespace ambrelune::marketeur
