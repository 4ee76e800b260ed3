// Whether a product runs low: the open sommiers of the product that still hold fuel, against the
// company's low-stock threshold.
#pragma once

#include <cstdint>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct EtatDuSeuil {
  std::int64_t total;  // the litres left in those sommiers
  bool aucun;          // no open sommier of the product holds fuel
  bool bas;            // some do, and together below the threshold

  bool operator==(const EtatDuSeuil&) const = default;
};

// `sommiers`: sommiers with their balance (`SommierAvecSolde`).
EtatDuSeuil etatDuSeuilDeSommier(const Json& sommiers, std::string_view produitId, std::int64_t seuil);

}  // namespace ambrelune::marketeur
