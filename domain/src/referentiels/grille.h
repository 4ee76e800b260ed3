// Where a destination's tariff stands against the equalisation, and an agreed price against the
// retailer's: the comparisons the reference screens show. Every amount in centimes per litre.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ambrelune::referentiels {

// `bonne`: the tariff is below the equalisation; `hors`: at or above it; `manquant`: a tariff of 0 or
// less, a value missing from the grid (not a free transport).
enum class ZoneDeLaGrille { bonne, hors, manquant };
std::string_view nomDe(ZoneDeLaGrille zone);

// perequation − tarif: positive in the good zone.
std::int64_t margeDePerequation(std::int64_t perequation, std::int64_t tarif);
ZoneDeLaGrille zoneDeLaDestination(std::int64_t tarif, std::int64_t perequation);
// "0" for zero, else "+" or "−" (U+2212) then the per-litre amount: "+459,77".
std::string formaterEcartParLitre(std::int64_t centimes);

enum class Sens { moins, meme, plus };
std::string_view nomDe(Sens sens);
// The agreed price against the retailer's: below, the same or above, and by how much (never negative).
struct ComparaisonAuDetaillant {
  Sens sens;
  std::int64_t ecart;
};
ComparaisonAuDetaillant comparerAuPrixDuDetaillant(std::int64_t prixConvenu, std::int64_t prixDetaillant);

}  // namespace ambrelune::referentiels
