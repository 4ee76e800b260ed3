// The marketer's computations over the bridge, under the names TypeScript and the command line use: each
// zone lists its own beside it (pont_<zone>.cpp), joined here. What a screen computes for each row of a
// list takes the list and answers one value per row, in order.
#include "marketeur/pont_marketeur.h"
#include "pont/groupes.h"

namespace ambrelune::pont {

Groupe groupeMarketeur() {
  Groupe groupe;
  for (Groupe partie : {exportsDesBons(), exportsDesCommandes(), exportsDesListes(), exportsDesReceptions(), exportsDesDossiers(),
                        exportsDesClients(), exportsDeLArgentDuMarketeur(), exportsDesEcransDeLArgent(),
                        exportsDesTransporteurs(), exportsDesReglages(), exportsDesReferentiels(), exportsDesSituations(),
                        exportsDeLaReprise(),
                        exportsDesAlertesEtCompteurs(), exportsDesSaisiesDecrites(), exportsDeLAccueil(), exportsDuTelephone()})
    groupe.insert(groupe.end(), partie.begin(), partie.end());
  return groupe;
}

}  // namespace ambrelune::pont
