/*
 * Works out whether one sommier can cover an order's remainder and which one to cite.
 * planDeService filters the candidates, then in one pass sums their balances, sets apart those
 * that suffice with and without a gap, and tracks the largest outside a gap as a fallback. The
 * plan holds copies of the rows, so it does not depend on the caller's list.
 */
#include "marketeur/commandes/plan_de_service.h"

#include <algorithm>
#include <vector>

#include "socle/lire_ligne.h"

namespace ambrelune::marketeur {

namespace {

std::int64_t soldeDe(const Json& sommier) { return entierDe(sommier, "solde"); }

// The smaller balance first, then the older.
bool avant(const Json* a, const Json* b) {
  const std::int64_t sa = soldeDe(*a);
  const std::int64_t sb = soldeDe(*b);
  if (sa != sb) return sa < sb;
  return texteDe(*a, "ouvert_le") < texteDe(*b, "ouvert_le");
}

// The higher balance first, then the older.
bool plusGrand(const Json* a, const Json* b) {
  const std::int64_t sa = soldeDe(*a);
  const std::int64_t sb = soldeDe(*b);
  if (sa != sb) return sa > sb;
  return texteDe(*a, "ouvert_le") < texteDe(*b, "ouvert_le");
}

Json ouNul(const Json* sommier) { return sommier ? *sommier : Json(nullptr); }

}  // namespace

Json sommiersDuProduit(const Json& sommiers, std::string_view produitId) {
  Json candidats = Json::array();
  for (const Json& sommier : sommiers) {
    if (texteDe(sommier, "produit_id") == produitId && !renseigne(sommier, "ferme_le") && soldeDe(sommier) > 0) {
      candidats.push_back(sommier);
    }
  }
  return candidats;
}

bool couvre(const Json& sommier, std::int64_t litres) { return soldeDe(sommier) >= litres; }

std::int64_t litresPossibles(const Json& sommier, std::int64_t reste) {
  // A remainder of 30,000 against a balance of 12,000 gives 12,000; a balance of -500 gives 0.
  return std::max<std::int64_t>(0, std::min(reste, soldeDe(sommier)));
}

PlanDeService planDeService(std::int64_t reste, const Json& sommiers, std::string_view produitId,
                            const EnEcart& enEcart) {
  // The pointers gathered below refer into `plan.sommiers`, so that array must not change until
  // the cited rows are copied.
  PlanDeService plan{reste, sommiersDuProduit(sommiers, produitId), false, 0, 0, nullptr, nullptr};
  std::vector<const Json*> suffisants;
  std::vector<const Json*> ecartsSuffisants;
  const Json* plusGrandProposable = nullptr;
  for (const Json& sommier : plan.sommiers) {
    const std::int64_t solde = soldeDe(sommier);
    // Sommiers in gap count in the largest balance and the total, as they stay choosable; only
    // `exemple` leaves them out.
    plan.plusGrandSolde = std::max(plan.plusGrandSolde, solde);
    plan.totalDisponible += solde;
    const bool ecart = enEcart && enEcart(sommier);
    if (couvre(sommier, reste)) (ecart ? ecartsSuffisants : suffisants).push_back(&sommier);
    if (!ecart && (!plusGrandProposable || plusGrand(&sommier, plusGrandProposable))) plusGrandProposable = &sommier;
  }
  std::stable_sort(suffisants.begin(), suffisants.end(), avant);
  std::stable_sort(ecartsSuffisants.begin(), ecartsSuffisants.end(), avant);
  // Every candidate covers a remainder of 0, so without the first test one note would be said to
  // suffice with nothing to serve.
  plan.unSeulBonSuffit = reste > 0 && !suffisants.empty();
  // For 10,000 litres, balances of 8,000, 12,000 and 20,000 cite the 12,000; 5,000 and 8,000 cite
  // the 8,000.
  plan.exemple = ouNul(suffisants.empty() ? plusGrandProposable : suffisants.front());
  if (reste > 0 && suffisants.empty() && !ecartsSuffisants.empty()) plan.suffitEnEcart = *ecartsSuffisants.front();
  return plan;
}

Json enJson(const PlanDeService& plan) {
  return {{"reste", plan.reste},
          {"sommiers", plan.sommiers},
          {"unSeulBonSuffit", plan.unSeulBonSuffit},
          {"plusGrandSolde", plan.plusGrandSolde},
          {"totalDisponible", plan.totalDisponible},
          {"exemple", plan.exemple},
          {"suffitEnEcart", plan.suffitEnEcart}};
}

}  // namespace ambrelune::marketeur
