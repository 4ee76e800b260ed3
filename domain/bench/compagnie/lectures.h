// The marketer's shared reads over the benchmarks' company, as the page computes them from its live
// queries: each through the bridge from the rows and the reads before it, with the columns the facade
// sends. A benchmark of one computation takes the reads it needs from here, computed once per size.
#pragma once

#include <initializer_list>
#include <string_view>

#include "compagnie/compagnie.h"
#include "socle/json.h"

namespace ambrelune::banc {

// The columns of a note that the client reads send (the facade's own list).
inline const std::initializer_list<std::string_view> COLONNES_DE_LA_SITUATION = {
    "id", "client_id", "numero", "annee", "prefixe", "numeroComplet", "date_bon", "quantite_litres", "prix_vente",
    "bon_commande_id", "destination_nom", "station_nom", "transporteur_nom", "contre_plein_litres", "produit_id",
    "imprime_le", "annule_le", "edite_signe_le", "douane_le", "declaration_sgp_le", "liquidation_le", "sortie_ecor_le",
    "charge_le", "livre_signe_le", "retour_recu_le", "repris_le"};
// The columns of a note that the menu's counters read.
inline const std::initializer_list<std::string_view> COLONNES_DU_MENU = {
    "id", "bon_commande_id", "quantite_litres", "produit_id", "imprime_le", "annule_le", "edite_signe_le", "douane_le",
    "declaration_sgp_le", "liquidation_le", "sortie_ecor_le", "charge_le", "livre_signe_le", "retour_recu_le", "repris_le"};
// The columns of a note that the note list sends.
inline const std::initializer_list<std::string_view> COLONNES_DE_LA_LISTE = {
    "id", "numeroComplet", "numero", "annee", "date_bon", "client_id", "client_nom", "station_nom", "transporteur_id",
    "transporteur_nom", "produit_id", "destination_id", "destination_nom", "quantite_litres", "contre_plein_litres",
    "imprime_le", "edite_signe_le", "charge_le", "livre_signe_le", "retour_recu_le", "annule_le", "repris_le"};
// The columns of a note that the client list reads (the worker's statement).
inline const std::initializer_list<std::string_view> COLONNES_DE_LA_LISTE_DES_CLIENTS = {
    "id", "client_id", "numero", "annee", "prefixe", "numeroComplet", "date_bon", "quantite_litres", "prix_vente",
    "bon_commande_id", "destination_id", "destination_nom", "station_nom", "transporteur_nom", "contre_plein_litres",
    "produit_id", "imprime_le", "annule_le", "edite_signe_le", "douane_le", "declaration_sgp_le", "liquidation_le",
    "sortie_ecor_le", "charge_le", "livre_signe_le", "retour_recu_le", "repris_le"};
// The columns of a note that the header search reads.
inline const std::initializer_list<std::string_view> COLONNES_DE_LA_RECHERCHE = {
    "id", "numeroComplet", "client_nom", "station_nom", "transporteur_nom", "immatriculation", "chauffeur_nom",
    "quantite_litres"};
inline const std::initializer_list<std::string_view> COLONNES_DES_COMMANDES = {
    "id", "client_id", "numero", "recu_le_client", "station_id", "produit_id", "quantite_litres", "annule_le", "clos_le"};

struct LecturesMarketeur {
  const Compagnie& compagnie;
  Json reglages;           // the settings row
  Json bonsVus;            // every note, whole, with its full number, as bonsVus orders them
  Json sommiersVus;        // every sommier with its balance
  Json commandesVues;      // every order, whole, with etat, reste, enBons and `bons` (ranks in bonsVus)
  Json facturesClients;    // by datee_du then numero, both descending
  Json reglementsClients;  // by date_reglement then cree_le, both descending
  Json facturesEntree;     // facturesDuClientEntree over the invoiced notes
  Json contrePleins;       // client id → its withheld counter-fills
  Json credits;            // clientsVus's unpaid sales on credit
  Json dossiersEnAttente;
  Json derniereSituation;  // the lines of the latest statement of the depot operator
  Json facturesRecues;     // by datee_du, each with its payments
  Json alertes;            // alertesMarketeur's answer

  explicit LecturesMarketeur(const Compagnie& c);
};

const LecturesMarketeur& lecturesMarketeur(int diviseur);

// The arguments the page or the worker sends for that shared read (bonsVus, sommiersVus, commandesAServirEnLignes,
// facturesDuClientEntree, facturesDesBons, contrePleinsRetenus, clientsVus, dossiersEnAttente, ecartsSgp,
// pourLEcheance, destinationsFrequentes, alertesMarketeur), menu counter (commandesAServir,
// bonsAFaireAvancer, facturesAControler, facturesEnRetard, sommiersEnAlerte), list (listeDesBons, textesDeRechercheDesBons, pageDeLaListeDesBons,
// facturesNiControleesNiPayees, aTraiterDesBons, ecranDAccueil, textesDeLaRecherche, rechercheDuMarketeur, choixDeLaCommande, remarqueSurLeSommier, bonsDesCommandes, commandesDeLaListe, listeDesCommandesDesRangees, vueDesSommiersDuTravailleur,
// chargesDuResultat, listeDesFacturesRecues, situationsDesClients), the charges screen (ecranDesCharges, and
// listeDesCharges' first page of the last three months), the payments screen (reglementsVus,
// ecranDesReglements over the last three months grouped by client), situation (bonsChiffresDeSituation,
// situationDeLaPeriode, resultatParMois, releveDuMois, and the screen's donneesDesSituations and, over the
// whole time, ecranDesSituations) or equalisation (bonsDeLaPerequation, soldeDeLaPerequation,
// prevusDeLaPerequation, and the screen's choixDeLaSimulation, livreDeLaPerequation
// over every month, livraisonsDeLaPerequation's first page of the last three months), from the rows and the
// reads before it.
Json argumentsDe(std::string_view lecture, const LecturesMarketeur& lectures);

// The haulier's shared reads as its screens read them: the trips joined once (voyagesVus), which the
// invoices, the alerts and the profitability read in turn.
struct LecturesTransport {
  const Compagnie& compagnie;
  Json reglages;      // the settings row
  Json marketeurs;    // by name, their shortage price estimated
  Json camions;       // camionsVus's answer: the company's own trucks with their papers
  Json voyagesVus;    // voyagesVus's answer over every trip

  explicit LecturesTransport(const Compagnie& c);
};

const LecturesTransport& lecturesTransport(int diviseur);

// The arguments the haulier's screens send for that read (voyagesVus, facturesVues, camionsVus,
// alertesTransport, lignesDeRentabilite), from the rows and the reads before it.
Json argumentsDe(std::string_view lecture, const LecturesTransport& lectures);

// The bridge's answer to that call, or std::runtime_error with its message.
Json appel(std::string_view nom, const Json& arguments);

}  // namespace ambrelune::banc
