#include "transport/regles_transport.h"

#include "transport/forfaits_voyage.h"
#include "transport/reglages_transport.h"
#include "transport/regle_voyage.h"
#include "transport/regles_factures_transport.h"
#include "transport/stations_carburant.h"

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
  };
}

}  // namespace ambrelune::transport
