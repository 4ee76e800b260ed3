/*
 * Multiplies a note's litres by its frozen prices and tells whether its destination is in a good
 * zone.
 */
#include "marketeur/bons/chiffres_du_bon.h"

#include "referentiels/grille.h"
#include "socle/argent.h"

namespace ambrelune::marketeur {

bool estBonneZone(std::int64_t tarif, std::int64_t perequation) {
  return referentiels::zoneDeLaDestination(tarif, perequation) == referentiels::ZoneDeLaGrille::bonne;
}

ChiffresDuBon chiffresDuBon(std::int64_t litres, const PrixDuBon& prix) {
  using socle::montantFrancs;
  // The equalisation is taken per litre before the amount is computed: for 10 000 litres, 150
  // against a tariff of 120 leaves 30 centimes a litre, so 3 000 francs; a tariff of 180 gives −3
  // 000.
  return {montantFrancs(litres, prix.prixVente), montantFrancs(litres, prix.tarifDestination),
          montantFrancs(litres, prix.perequation - prix.tarifDestination),
          estBonneZone(prix.tarifDestination, prix.perequation)};
}

Json enJson(const ChiffresDuBon& chiffres) {
  return {{"montantClient", chiffres.montantClient},
          {"transportAPayer", chiffres.transportAPayer},
          {"perequation", chiffres.perequation},
          {"bonneZone", chiffres.bonneZone}};
}

}  // namespace ambrelune::marketeur
