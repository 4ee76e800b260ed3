// Text to printer bytes: every code point becomes exactly one byte, so no text (a client's name, a
// driver's phone) can slip a printer command into the stream. Printable ASCII is itself; the display's
// no-break spaces are plain spaces; in `pc850` mode the accented letters of French and a few signs take
// their code page 850 byte; anything else loses its accents, and what still is no printable ASCII
// character (a control character, the euro sign, a lone accent) prints as "?".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "marketeur/bons/impression/gabarit.h"

namespace ambrelune::marketeur {

using Octets = std::vector<std::uint8_t>;

Octets encoder(std::string_view texte, Caracteres caracteres);
// The same bytes, added at the end of `sortie`.
void encoderALaSuite(std::string_view texte, Caracteres caracteres, Octets& sortie);

}  // namespace ambrelune::marketeur
