#include "transport/regles_transport.h"

#include "transport/bons_des_stations.h"
#include "transport/documents_camion.h"
#include "transport/forfaits_voyage.h"
#include "transport/marketeurs_clients.h"
#include "transport/reglages_transport.h"
#include "transport/regle_voyage.h"
#include "transport/reglements_chauffeur.h"
#include "transport/regles_citerne.h"
#include "transport/regles_factures_transport.h"
#include "transport/regles_flotte.h"
#include "transport/stations_carburant.h"
#include "transport/stations_livrees.h"

namespace ambrelune::transport {

socle::Regles REGLES_TRANSPORT() {
  return {
      {"voyages", regleVoyage},
      {"etapes_voyage", regleEtapeVoyage},
      {"factures_transport", regleFactureTransport},
      {"reglements_transport", regleReglementTransport},
      {"lignes_facture_transport", regleLigneFactureTransport},
      {"forfaits_voyage", regleForfaitVoyage},
      {"stations_carburant", regleStationCarburant},
      {"etapes_forfait", regleEtapeForfait},
      {"reglages_transport", regleReglagesTransport},
      // The fleet. `chauffeurs` and `camions` also carry the marketer's carriers: REGLES runs these after
      // the marketer's rules of the two tables.
      {"chauffeurs", regleChauffeur},
      {"camions", regleCamion},
      {"documents_camion", regleDocumentCamion},
      {"compartiments_camion", regleCompartimentCamion},
      {"lignes_baremage", regleLigneBaremage},
      // The marketers served and the stations delivered.
      {"marketeurs_clients", regleMarketeurClient},
      {"stations_livrees", regleStationLivree},
      // The driver's pay and the fuel stations' vouchers.
      {"reglements_chauffeur", regleReglementChauffeur},
      {"lignes_reglement_chauffeur", regleLigneReglementChauffeur},
      {"paiements_stations_carburant", reglePaiementStationCarburant},
  };
}

}  // namespace ambrelune::transport
