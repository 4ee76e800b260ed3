/*
 * Computes the amounts and due day that SONAP's papers are compared with, and words the gap
 * between a figure and its reference. Both sentences subtract the reference from the given figure
 * and share one wording helper, which needs a gap other than zero.
 */
#include "marketeur/receptions/montants_sonap.h"

#include "referentiels/produits.h"
#include "socle/argent.h"
#include "socle/dates.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

namespace {

// "{écart écrit} de plus que {quoi}" or "… de moins que …", by the sign of the gap (not 0).
std::string deMoinsOuDePlus(std::int64_t ecart, const std::string& ecartEcrit, std::string_view quoi) {
  return ecartEcrit + (ecart > 0 ? " de plus que " : " de moins que ") + std::string(quoi);
}

std::int64_t absolu(std::int64_t valeur) { return valeur < 0 ? -valeur : valeur; }

}  // namespace

std::int64_t montantProforma(double valideeTonnes, std::int64_t litresParTonne, std::int64_t prixSortieDepot) {
  return socle::montantFrancs(referentiels::litresDepuisTonnes(valideeTonnes, litresParTonne), prixSortieDepot);
}

std::int64_t montantFactureSonap(std::int64_t litresRecus, std::int64_t prixSortieDepot) {
  return socle::montantFrancs(litresRecus, prixSortieDepot);
}

// An arrival on 1 March gives 30 April.
std::optional<std::string> echeanceFactureSonap(std::string_view arriveeLe) {
  return socle::ajouterJours(arriveeLe, JOURS_FACTURE_SONAP);
}

std::string ecartAvecLeCalcul(std::int64_t montantSaisi, std::int64_t montantAttendu) {
  const std::int64_t ecart = montantSaisi - montantAttendu;
  // Zero leaves here because the helper would word it as "de moins". With 1 200 typed against 1
  // 000 expected, the gap is 200 and reads "de plus"; with 800 typed, it is -200 and reads "de
  // moins", written without its sign.
  if (ecart == 0) return "Comme le calcul";
  return deMoinsOuDePlus(ecart, socle::formaterFrancs(absolu(ecart)), "le calcul");
}

std::string phraseEcartAvecLeValide(std::int64_t litresRecus, std::int64_t litresValides) {
  const std::int64_t ecart = litresRecus - litresValides;
  if (ecart == 0) return "Exactement la quantité validée";
  return deMoinsOuDePlus(ecart, socle::formaterLitres(absolu(ecart)), "la quantité validée");
}

}  // namespace ambrelune::marketeur
