/*
 * Computes what trips leave after the driver's pay and the road. resteDesVoyages skips the
 * cancelled ones and sums resteDuVoyage, which deducts only when forfaitCompte holds.
 */
#include "transport/reste_des_voyages.h"

#include "socle/lire_ligne.h"
#include "transport/chiffres_du_voyage.h"
#include "transport/forfait_du_voyage.h"

namespace ambrelune::transport {

using marketeur::entierDe;

std::int64_t forfaitDuVoyage(const Json& voyage) { return forfaitCompte(voyage) ? totalDuForfait(voyage) : 0; }

std::int64_t resteDuVoyage(const Json& voyage) {
  const std::int64_t transport = transportAFacturer(voyage);
  if (!forfaitCompte(voyage)) return transport;
  // Actual costs of 0 stay 0; only a missing value takes the advance. Transport 300000, bonus
  // 15000, mission 10000 and road 80000 leave 195000.
  const std::int64_t route = marketeur::texteDe(voyage, "frais_au") == "frais_reels"
                                 ? marketeur::entierOuNulDe(voyage, "frais_reels").value_or(entierDe(voyage, "avance"))
                                 : forfaitDuVoyage(voyage);
  return transport - (entierDe(voyage, "prime") + entierDe(voyage, "frais_mission")) - route;
}

std::int64_t resteDesVoyages(const Json& voyages) {
  std::int64_t reste = 0;
  for (const Json& voyage : voyages) {
    if (!marketeur::renseigne(voyage, "annule_le")) reste += resteDuVoyage(voyage);
  }
  return reste;
}

}  // namespace ambrelune::transport
