/*
 * Describes an entry by looking its table up in one map from table names to the zones' describers.
 * The helpers after it are what those describers share: reaching the settings, wording litres and
 * notes, and counting the lines of an invoice. They work from the two JSON values passed in and
 * keep no state.
 */
#include "marketeur/saisies_decrites.h"

#include <optional>
#include <string>
#include <string_view>

#include "marketeur/argent/saisies_decrites_argent.h"
#include "marketeur/bons/saisies_decrites_bons.h"
#include "marketeur/clients/saisies_decrites_clients.h"
#include "marketeur/commandes/saisies_decrites_commandes.h"
#include "marketeur/receptions/saisies_decrites_receptions.h"
#include "marketeur/reglages/saisies_decrites_reglages.h"
#include "marketeur/transporteurs/saisies_decrites_transporteurs.h"
#include "referentiels/produits.h"
#include "socle/formats.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// A table needs its own key even when it shares a describer, since the lookup goes by table name:
// pro-formas and guarantees share one, as do client invoices and their lines, and trucks and
// drivers.
const socle::Decrivants DECRIVANTS_DU_MARKETEUR = {
    {"bons_livraison", decrireBon},
    {"bons_commande", decrireCommande},
    {"dossiers_reception", decrireDossier},
    {"proformas", decrirePieceDuDossier},
    {"garanties", decrirePieceDuDossier},
    {"corrections_sommier", decrireCorrectionDeSommier},
    {"receptions", decrireArrivee},
    {"sommiers", decrireSommier},
    {"situations_sgp", decrireSituationSgp},
    {"lignes_situation_sgp", decrireEcartSgp},
    {"reglements_clients", decrireReglement},
    {"factures_clients", decrireFactureClient},
    {"lignes_facture_client", decrireFactureClient},
    {"paiements_factures", decrirePaiementDeFacture},
    {"paiements_perequation", decrirePerequation},
    {"factures_transporteur", decrireFactureDeTransporteur},
    {"factures_recues", decrireFactureRecue},
    {"charges", decrireCharge},
    {"clients", decrireClient},
    {"stations_client", decrireStation},
    {"apporteurs", decrireApporteur},
    {"paiements_apporteur", decrirePaiementApporteur},
    {"transporteurs", decrireTransporteur},
    {"camions", decrireFlotte},
    {"chauffeurs", decrireFlotte},
    {"reglages_marketeur", decrireReglages},
};

}  // namespace

Json saisieDecriteMarketeur(const Json& ecritures, const Json& lues) {
  return socle::decrireParTable(DECRIVANTS_DU_MARKETEUR, ecritures, lues);
}

// Returns a reference, not a copy, so `lues` must outlive its use.
const Json& reglagesLus(const Json& lues) { return socle::valeurDe(lues, "reglages"); }

std::string litresDuProduit(const Json& ligne, const Json& lues) {
  const auto l = socle::entierLu(ligne, "quantite_litres");
  // The test is on presence, so a quantity of 0 litres is still worded.
  if (!l || !socle::renseigneLu(ligne, "produit_id")) return {};
  // An empty name is passed on as no name, which leaves duProduit with the id alone.
  const std::string nom = socle::nomLu(lues, "produit");
  return socle::litres(*l) + " " +
         referentiels::duProduit(socle::texteLu(ligne, "produit_id"),
                                 nom.empty() ? std::nullopt : std::optional<std::string_view>(nom));
}

std::string nombreDeBons(std::int64_t n) {
  return n > 0 ? socle::pluriel(n, "bon de livraison", "bons de livraison") : "";
}

// Written and stored lines are not added up: with 2 lines written for the invoice and 5 stored,
// the answer is 2.
std::int64_t lignesDeLaFacture(const Json& ecritures, std::string_view table, const std::string& factureId,
                               const Json& lues) {
  std::int64_t ecrites = 0;
  for (const std::string& id : socle::lignesEcrites(ecritures, table))
    if (socle::texteLu(socle::ficheDe(ecritures, table, id, Json()).ecrites, "facture_id") == factureId) ++ecrites;
  // Lines written for another invoice don't count, so they don't hide the stored ones.
  if (ecrites > 0) return ecrites;
  const Json& stockees = socle::valeurDe(lues, "lignes");
  // Stored lines are taken as already belonging to the invoice; anything but an array counts as 0.
  return stockees.is_array() ? static_cast<std::int64_t>(stockees.size()) : 0;
}

}  // namespace ambrelune::marketeur
