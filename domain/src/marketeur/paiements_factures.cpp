/*
 * Adds up the amounts of the payments that socle::estEnCours accepts; a null amount counts 0 and a
 * non-integer one throws.
 */
#include "marketeur/paiements_factures.h"

#include "marketeur/lire_ligne.h"
#include "socle/argent.h"

namespace ambrelune::marketeur {

std::int64_t payeSurLaFacture(const Json& paiements) {
  std::int64_t paye = 0;
  for (const Json& paiement : paiements) {
    if (socle::estEnCours(paiement)) paye += entierDe(paiement, "montant");
  }
  return paye;
}

}  // namespace ambrelune::marketeur
