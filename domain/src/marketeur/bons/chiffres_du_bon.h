// The figures of a delivery note at the per-litre prices frozen on it when it was built: what the
// client owes, what the carrier is paid and what the delivery leaves on the equalisation. Every
// amount goes through montantFrancs.
#pragma once

#include <cstdint>

#include "socle/json.h"

namespace ambrelune::marketeur {

// Per litre, in centimes.
struct PrixDuBon {
  std::int64_t prixVente;
  std::int64_t tarifDestination;
  std::int64_t perequation;
};

// Whole francs, signed.
struct ChiffresDuBon {
  std::int64_t montantClient;
  std::int64_t transportAPayer;
  std::int64_t perequation;  // positive in a good zone, negative otherwise
  bool bonneZone;

  bool operator==(const ChiffresDuBon&) const = default;
};

// A tariff above 0 and below the equalisation; a tariff of 0 is a missing value, never a good zone.
bool estBonneZone(std::int64_t tarif, std::int64_t perequation);

ChiffresDuBon chiffresDuBon(std::int64_t litres, const PrixDuBon& prix);

Json enJson(const ChiffresDuBon& chiffres);

}  // namespace ambrelune::marketeur
