/*
 * Ranks the numbered notes by year before number, so 3 of 2025 comes ahead of 90 of 2024, and
 * resets the cached read after its single row.
 */
#include "localdb/dernier_bon.h"

namespace ambrelune::localdb {

Json dernierBon(Connexion& connexion, bool emetteur) {
  if (!emetteur) return nullptr;
  Instruction& lecture = connexion.enCache(
      "SELECT annee, numero FROM bons_livraison WHERE numero IS NOT NULL "
      "ORDER BY annee DESC, numero DESC LIMIT 1");
  if (!lecture.avancer()) return nullptr;
  Json bon{{"annee", lecture.valeur(0)}, {"numero", lecture.valeur(1)}};
  lecture.reinitialiser();
  return bon;
}

}  // namespace ambrelune::localdb
