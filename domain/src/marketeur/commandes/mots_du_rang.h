// How the rank of a delivery note and small counts are said on an order's card: "deuxième bon de
// livraison", "Encore trois bons de livraison".
#pragma once

#include <cstdint>
#include <string>

namespace ambrelune::marketeur {

// "premier" to "dixième", then "11e", "12e"…
std::string ordinal(std::int64_t rang);
// "un" to "dix", then the figures.
std::string enLettres(std::int64_t nombre);

}  // namespace ambrelune::marketeur
