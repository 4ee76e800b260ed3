/*
 * Writes the demonstration's history through one Saisies and one Calendrier. Records and supply
 * come first, then the delivery notes built on both, the closing of the emptied sommier, and last
 * the money and the transport, which refer to those notes by the ids handed back.
 */
#include "administration/demonstration/activite.h"

#include "administration/demonstration/argent.h"
#include "administration/demonstration/transport.h"

namespace ambrelune::serveur {

Instant debutDeLActivite(Instant maintenant) {
  // The extra day puts this start before day PREMIER_JOUR itself.
  return maintenant - std::chrono::days(demonstration::PREMIER_JOUR + 1);
}

void ecrireLActiviteDeDemonstration(Connexion& connexion, const std::string& abonneId,
                                    const std::string& administrateurId, Instant maintenant) {
  using namespace demonstration;
  Saisies saisies(connexion, abonneId, administrateurId);
  const Calendrier calendrier(maintenant);
  Fiches fiches = ecrireLesFiches(saisies, calendrier);
  const Approvisionnement approvisionnement = ecrireLApprovisionnement(saisies, calendrier);
  const Bons bons = ecrireLesBons(saisies, calendrier, fiches, approvisionnement);
  fermerLePremierSommierVide(saisies, calendrier, approvisionnement);
  ecrireLArgent(saisies, calendrier, fiches, bons, approvisionnement);
  ecrireLeTransport(saisies, calendrier, fiches, bons);
}

}  // namespace ambrelune::serveur
