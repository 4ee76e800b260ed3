// The trip of its card, joined in the worker from rows read for that trip alone, so that the card never
// holds the trips table: the trip with the other trips of its run and of its invoice, its stages, the
// invoice's lines, the invoice and its payments, beside the small tables the list reads too.
#pragma once

#include <string_view>

#include "socle/json.h"
#include "transport/liste_voyages.h"

namespace ambrelune::transport {

// `rangees`: the statements' rows as voyagesDeLaListe takes them, the trips being the card's few; `etapes`:
// the trip's stages. Answers {voyage: the trip as voyagesVus answers it, with its stages, or null when the
// rows do not hold it; aRecevoir: what its invoice is to receive (its calculation's aRecevoir), or null
// without invoice}.
Json ficheDuVoyage(RangeesDesVoyages rangees, Json etapes, std::string_view aujourdhui, std::string_view id);

}  // namespace ambrelune::transport
