/*
 * Gathers the registries of table rules into one map, in a fixed order. Rules that meet on the
 * same table are chained into a single function, so a caller looks up and runs one rule per table.
 */
#include "socle/regles.h"

#include "marketeur/regles_marketeur.h"
#include "referentiels/destinations_abonne.h"
#include "referentiels/structures_prix_abonne.h"
#include "socle/envois_refuses.h"
#include "socle/profils.h"
#include "socle/reglages_abonne.h"
#include "transport/regles_transport.h"

namespace ambrelune::socle {

RegleTable enSuite(RegleTable premiere, RegleTable seconde) {
  return [premiere = std::move(premiere), seconde = std::move(seconde)](const ArgumentsRegle& arguments) {
    ReponseRegle reponse = premiere(arguments);
    if (reponse.refus) return reponse;
    // The second rule gets the original arguments: it sees neither the alerts nor the replacement
    // columns of the first.
    ReponseRegle suite = seconde(arguments);
    if (suite.refus) return suite;
    reponse.alertes.insert(reponse.alertes.end(), suite.alertes.begin(), suite.alertes.end());
    // Taken whole, not merged: {a, b} from the first and {a} from the second leave {a}.
    if (suite.donnees) reponse.donnees = std::move(suite.donnees);
    return reponse;
  };
}

Regles composerRegles(const std::vector<Regles>& registres) {
  Regles regles;
  for (const Regles& registre : registres) {
    for (const auto& [table, regle] : registre) {
      const auto [place, nouvelle] = regles.emplace(table, regle);
      // The chain grows at its end: with A, B and C on one table, the result is A then B, then C.
      if (!nouvelle) place->second = enSuite(place->second, regle);
    }
  }
  return regles;
}

Regles reglesDuSocle() {
  return {
      {"envois_refuses", regleEnvoiRefuse},
      {"destinations_abonne", referentiels::regleDestinationAbonne},
      {"structures_prix_abonne", referentiels::regleStructurePrixAbonne},
      {"reglages_abonne", regleReglagesAbonne},
      {"profils", regleProfil},
  };
}

const Regles& REGLES() {
  static const Regles regles = composerRegles({reglesDuSocle(), marketeur::REGLES_MARKETEUR(),
                                               // the haulier
                                               transport::REGLES_TRANSPORT()});
  return regles;
}

}  // namespace ambrelune::socle
