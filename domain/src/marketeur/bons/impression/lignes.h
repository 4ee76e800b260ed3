// The lines a note prints: each element of the template filled with the mentions, moved by the
// calibration offsets, with its label in front on a blank form, in the order the paper passes under
// the head. Positions and widths are whole tenths of a millimetre, never below 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marketeur/bons/impression/decalages.h"
#include "marketeur/bons/impression/gabarit.h"
#include "marketeur/bons/impression/mentions.h"

namespace ambrelune::marketeur {

struct LigneAImprimer {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::string texte;

  bool operator==(const LigneAImprimer&) const = default;
};

// n characters (code points) at `pas` characters per inch: n × 254 / pas, halves rounded upwards.
std::int64_t largeurImprimee(std::string_view texte, std::int64_t pas);

// Lines with an empty text are dropped; the others come by height, then from left to right, lines
// equal on both keeping the template's order. On a blank form (`imprimerLesLibelles`) a line starts
// with its label and one space, shifted left by their printed width so that the value keeps its
// calibrated place. An offset beyond DECALAGE_MAXIMUM either way counts as that maximum.
std::vector<LigneAImprimer> lignesAImprimer(const Mentions& mentions, const Gabarit& gabarit,
                                            const Decalages& decalages);

}  // namespace ambrelune::marketeur
