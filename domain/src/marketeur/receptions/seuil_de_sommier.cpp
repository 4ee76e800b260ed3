/*
 * Sums the `solde` of the sommiers that sommiersDuProduit selects and sets it against the
 * threshold: a total equal to the threshold is not low, nor is an empty selection.
 */
#include "marketeur/receptions/seuil_de_sommier.h"

#include "socle/lire_ligne.h"
#include "marketeur/commandes/plan_de_service.h"

namespace ambrelune::marketeur {

EtatDuSeuil etatDuSeuilDeSommier(const Json& sommiers, std::string_view produitId, std::int64_t seuil) {
  const Json candidats = sommiersDuProduit(sommiers, produitId);
  std::int64_t total = 0;
  for (const Json& sommier : candidats) total += entierDe(sommier, "solde");
  return {total, candidats.empty(), !candidats.empty() && total < seuil};
}

}  // namespace ambrelune::marketeur
