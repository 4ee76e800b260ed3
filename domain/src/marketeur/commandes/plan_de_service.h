// How an order's remainder can be served from the sommiers of its product. One note draws on one
// sommier only, so an order larger than any balance is served by several notes, one per sommier. The
// plan only cites an example: the user chooses the sommier.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// A sommier with its balance (`SommierAvecSolde`): `id`, `code`, `produit_id`, `ouvert_le`,
// `ferme_le` and the computed `solde`.

// The candidates, in their order: the product's sommiers that are not closed and have a balance above 0.
Json sommiersDuProduit(const Json& sommiers, std::string_view produitId);
// Its balance covers the litres.
bool couvre(const Json& sommier, std::int64_t litres);
// The remainder capped by the balance, never below 0.
std::int64_t litresPossibles(const Json& sommier, std::int64_t reste);

// Whether a sommier is in gap with the depot operator's position: such a sommier stays choosable but
// is never proposed.
using EnEcart = std::function<bool(const Json& sommier)>;

struct PlanDeService {
  std::int64_t reste;
  Json sommiers;         // the candidates
  bool unSeulBonSuffit;  // a proposable sommier covers the whole remainder
  std::int64_t plusGrandSolde;
  std::int64_t totalDisponible;
  Json exemple;        // the sommier cited, or null
  Json suffitEnEcart;  // a sommier in gap that alone would cover the remainder when none other does, or null
};

// Sufficient sommiers are the proposable candidates that cover the remainder, the smallest balance
// first and the older first at equal balance; the example is the first of them, failing that the
// proposable sommier with the highest balance. Without `enEcart` no sommier is in gap.
PlanDeService planDeService(std::int64_t reste, const Json& sommiers, std::string_view produitId,
                            const EnEcart& enEcart = nullptr);

Json enJson(const PlanDeService& plan);

}  // namespace ambrelune::marketeur
