// The ESC/P byte stream of one delivery note, which the host sends unchanged to the impact printer as
// one raw document: a header (initialise, page length, pitch, character table, double strike), the
// lines in the order the paper passes (ESC J feeds counted from the top of the form, ESC $ absolute
// head positions, the encoded text, CR), then one form feed. One stream fills one form; the carbon
// copies are the paper's.
#pragma once

#include <cstdint>

#include "marketeur/bons/impression/decalages.h"
#include "marketeur/bons/impression/encodage.h"
#include "marketeur/bons/impression/gabarit.h"
#include "marketeur/bons/impression/mentions.h"

namespace ambrelune::marketeur {

// A height in tenths of a millimetre as printer units at `unitesParPouce`: dixiemes / 254 ×
// unitesParPouce, halves rounded upwards. Beyond ±(2^53 − 1) units it throws std::range_error.
std::int64_t enUnites(std::int64_t dixiemes, std::int64_t unitesParPouce);

Octets bonVersEscP(const Mentions& mentions, const Gabarit& gabarit, const Decalages& decalages = {});
// The test page: the same stream with each mention replaced by its name.
Octets essaiVersEscP(const Gabarit& gabarit, const Decalages& decalages = {});

}  // namespace ambrelune::marketeur
