#include "marketeur/regles_marketeur.h"

#include "marketeur/reglages_marketeur.h"

#include "marketeur/factures_clients.h"
#include "marketeur/stations.h"
#include "marketeur/clients.h"

namespace ambrelune::marketeur {

socle::Regles REGLES_MARKETEUR() {
  return {
      {"reglages_marketeur", regleReglagesMarketeur},
      // Client invoices.
      {"factures_clients", regleFactureClient},
      {"lignes_facture_client", regleLigneFactureClient},
      // Stations.
      {"stations_client", regleStationClient},
      // Clients.
      {"clients", regleClient},
  };
}

}  // namespace ambrelune::marketeur
