/*
 * The database rows are put into the shapes that the credit and alert rules expect, and those
 * rules are then run. The answer of creditsDuJour is an input of alertesDuJour, so it has to be
 * computed first. Both use only the first settings row; without one, the credits are still
 * computed with an empty prefix, while the alerts stop at an empty list.
 */
#include "marketeur/alertes_du_jour.h"

#include <string>

#include "marketeur/alertes_marketeur.h"
#include "marketeur/argent/factures_clients.h"
#include "marketeur/argent/factures_recues.h"
#include "marketeur/clients/clients_vus.h"
#include "marketeur/clients/contre_pleins.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

// A shared null value stands for the missing row, so callers get a reference in both cases and
// test it with is_object.
const Json& premiere(const Json& lignes) {
  static const Json aucune;
  return lignes.is_array() && !lignes.empty() ? lignes.front() : aucune;
}

}  // namespace

Json creditsDuJour(const Json& clients, const Json& factures, const Json& lignes, const Json& bons, const Json& reglages,
                   const Json& reglements, const Json& bonsRetenus, const Json& lignesTransporteur,
                   const Json& facturesTransporteur, std::string_view aujourdhui) {
  const Json& reglage = premiere(reglages);
  const std::string_view prefixe = reglage.is_object() ? texteDe(reglage, "prefixe_bons") : std::string_view();
  return creditsDesClients(clients, factures, EntreesDesFactures(lignes, bons, prefixe, ColonnesDesBons::pourLeCompte),
                           reglements, contrePleinsRetenusEnJson(bonsRetenus, lignesTransporteur, facturesTransporteur),
                           aujourdhui);
}

Json alertesDuJour(const Json& reglages, const Json& sommiers, const Json& situation, const Json& facturesRecues,
                   const Json& paiements, const Json& bons, const Json& dossiers, const Json& credits,
                   std::string_view aujourdhui) {
  const Json& reglage = premiere(reglages);
  Json alertes = Json::array();
  if (!reglage.is_object()) return alertes;
  Json factures = Json::array();
  // The alert rules receive no payments, so each invoice is rebuilt with the fields they read and
  // with `reste`, the amount left to pay once its payments are taken into account.
  for (const Json& facture : facturesDuRegistre(facturesRecues, paiements)) {
    factures.push_back({{"id", facture.at("id")},
                        {"emetteur", socle::valeurDe(facture, "emetteur")},
                        {"numero", socle::valeurDe(facture, "numero")},
                        {"montant", socle::valeurDe(facture, "montant")},
                        {"datee_du", socle::valeurDe(facture, "datee_du")},
                        {"delai_jours", socle::valeurDe(facture, "delai_jours")},
                        {"reste", argentDeLaFactureRecue(facture).reste}});
  }
  // Printing counts as set up as soon as this column holds a text. Otherwise `impressionReglee` is
  // false, which raises the printing alert.
  const std::string_view gabarit = texteDe(reglage, "gabarit_regle_le");
  // The rules look these keys up by name, and a list they don't find is read as empty, so a
  // misspelt key would silence its alerts without an error.
  const Json donnees = {{"aujourdhui", std::string(aujourdhui)},  {"seuils", reglage},          {"sommiers", sommiers},
                        {"situation", situation},    {"facturesRecues", factures}, {"credits", credits},
                        {"dossiersEnAttente", dossiers}, {"impressionReglee", !gabarit.empty()}};
  // The notes are passed beside `donnees` rather than inside it, which spares copying the whole
  // table into the Json.
  for (const AlerteMarketeur& alerte : alertesMarketeur(donnees, bons)) alertes.push_back(enJson(alerte));
  return alertes;
}

}  // namespace ambrelune::marketeur
