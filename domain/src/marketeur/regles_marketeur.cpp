#include "marketeur/regles_marketeur.h"

#include "marketeur/reglages/reglages_marketeur.h"

// Supply files, ship arrivals and sommiers.
#include "marketeur/receptions/corrections_sommier.h"
#include "marketeur/receptions/dossiers_reception.h"
#include "marketeur/receptions/pieces_dossier.h"
#include "marketeur/receptions/receptions.h"
#include "marketeur/receptions/sommiers.h"

// The depot operator's position.
#include "marketeur/receptions/situation_sgp.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/regle_reglement_client.h"
#include "marketeur/clients/stations.h"
#include "marketeur/clients/clients.h"
// Purchase orders and delivery notes.
#include "marketeur/bons/regles_des_bons.h"

// Carriers and their invoices.
#include "marketeur/transporteurs/factures_transporteur.h"
#include "marketeur/transporteurs/transporteurs.h"

// Received invoices and the payments of every invoice.
#include "marketeur/argent/paiements_factures.h"
#include "marketeur/argent/regle_facture_recue.h"

// The equalisation with the State, the business bringers and the charges.
#include "marketeur/argent/apporteurs.h"
#include "marketeur/argent/regle_charge.h"
#include "marketeur/argent/perequation.h"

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
      // Client invoices and settlements.
      {"factures_clients", regleFactureClient},
      {"lignes_facture_client", regleLigneFactureClient},
      {"reglements_clients", regleReglementClient},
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

      // The equalisation with the State, the business bringers and the charges.
      {"paiements_perequation", reglePaiementPerequation},
      {"apporteurs", regleApporteur},
      {"paiements_apporteur", reglePaiementApporteur},
      {"charges", regleCharge},
  };
}

}  // namespace ambrelune::marketeur
