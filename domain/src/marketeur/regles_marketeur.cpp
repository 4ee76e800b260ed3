#include "marketeur/regles_marketeur.h"

#include "marketeur/reglages_marketeur.h"

// Supply files, ship arrivals and sommiers.
#include "marketeur/corrections_sommier.h"
#include "marketeur/dossiers_reception.h"
#include "marketeur/pieces_dossier.h"
#include "marketeur/receptions.h"
#include "marketeur/sommiers.h"

// The depot operator's position.
#include "marketeur/situation_sgp.h"
#include "marketeur/factures_clients.h"
#include "marketeur/stations.h"
#include "marketeur/clients.h"
// Purchase orders and delivery notes.
#include "marketeur/regles_des_bons.h"

// Carriers and their invoices.
#include "marketeur/factures_transporteur.h"
#include "marketeur/transporteurs.h"

// Received invoices and the payments of every invoice.
#include "marketeur/paiements_factures.h"
#include "marketeur/regle_facture_recue.h"

// The equalisation with the State and the business bringers.
#include "marketeur/apporteurs.h"
#include "marketeur/perequation.h"
// Charges and client settlements.
#include "marketeur/charges.h"
#include "marketeur/regle_reglement_client.h"

namespace ambrelune::marketeur {

socle::Regles REGLES_MARKETEUR() {
  return {
      {"reglages_marketeur", regleReglagesMarketeur},

      // Supply files, ship arrivals and sommiers.
      {"dossiers_reception", regleDossierReception},
      {"proformas", regleProforma},
      {"garanties", regleGarantie},
      {"receptions", regleReception},
      {"sommiers", regleSommier},
      {"corrections_sommier", regleCorrectionSommier},

      // The depot operator's position.
      {"situations_sgp", regleSituationSgp},
      {"lignes_situation_sgp", regleLigneSituationSgp},
      // Client invoices.
      {"factures_clients", regleFactureClient},
      {"lignes_facture_client", regleLigneFactureClient},
      // Stations.
      {"stations_client", regleStationClient},
      // Clients.
      {"clients", regleClient},
      // Purchase orders and delivery notes.
      {"bons_commande", regleBonCommande},
      {"bons_livraison", regleBonLivraison},

      // Carriers and their invoices; the haulier's rules of drivers and trucks run after these.
      {"transporteurs", regleTransporteur},
      {"chauffeurs", regleChauffeurDuMarketeur},
      {"camions", regleCamionDuMarketeur},
      {"factures_transporteur", regleFactureTransporteur},
      {"lignes_facture_transporteur", regleLigneFactureTransporteur},

      // Received invoices and the payments of every invoice.
      {"factures_recues", regleFactureRecue},
      {"paiements_factures", reglePaiementFacture},

      // The equalisation with the State and the business bringers.
      {"paiements_perequation", reglePaiementPerequation},
      {"apporteurs", regleApporteur},
      {"paiements_apporteur", reglePaiementApporteur},

      // Charges and client settlements.
      {"charges", regleCharge},
      {"reglements_clients", regleReglementClient},
  };
}

}  // namespace ambrelune::marketeur
