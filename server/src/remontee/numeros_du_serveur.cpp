/*
 * Gives a newly created row its number, through a map from table name to numbering function. Each
 * function reads the rows already there and returns a small object holding "numero", to be merged
 * into the row. The numbers depend on what has been written so far, so rows must be numbered one
 * at a time, each stored before the next.
 */
#include "remontee/numeros_du_serveur.h"

#include "marketeur/commandes/commandes.h"
#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "transport/factures_transport.h"

namespace ambrelune::serveur {

namespace {

Json numeroDeCommande(const socle::Lecteur& lecteur, const socle::Ligne&, const socle::ContexteEcriture& contexte) {
  return {{"numero", marketeur::numeroCommandeSuivant(lecteur, contexte.abonneId)}};
}

// The settings' prefix, then the next rank over every invoice of the company, cancelled ones included.
Json numeroDeFactureTransport(const socle::Lecteur& lecteur, const socle::Ligne&, const socle::ContexteEcriture& contexte) {
  const auto reglages = lecteur.ligne("reglages_transport", contexte.abonneId);
  // Both branches make a temporary, which this reference keeps alive until the function ends.
  // Missing settings, or a prefix that is not text, count as an empty prefix.
  const Json& prefixe = reglages ? reglages->value("prefixe_factures", Json()) : Json();
  std::vector<std::string> numeros;
  for (const socle::Ligne& facture : lecteur.lignes("factures_transport", "abonne_id", contexte.abonneId)) {
    // Invoices without a text number are left out; the test also ensures that the key exists
    // before it is read.
    if (facture.value("numero", Json()).is_string()) numeros.push_back(facture["numero"].get<std::string>());
  }
  return {{"numero", transport::prochainNumeroFacture(prefixe.is_string() ? prefixe.get<std::string>() : "", numeros)}};
}

// The next rank of the invoice's year, over every invoice of that year, cancelled ones included.
Json numeroDeFacture(const socle::Lecteur& lecteur, const socle::Ligne& creee, const socle::ContexteEcriture&) {
  // The year comes from the created row and not from the clock, so an invoice dated in another
  // year takes its rank there.
  return {{"numero", marketeur::numeroFactureSuivant(lecteur, marketeur::entierDe(creee, "annee"))}};
}

}  // namespace

const std::map<std::string, Numerotation, std::less<>>& NUMEROTATIONS() {
  // Built once, at the first call. std::less<> lets find take a string_view without making a
  // string.
  static const std::map<std::string, Numerotation, std::less<>> numerotations = {
      {"bons_commande", numeroDeCommande},
      // the haulier
      {"factures_transport", numeroDeFactureTransport},
      {"factures_clients", numeroDeFacture},
  };
  return numerotations;
}

Json numerosDuServeur(std::string_view table, const socle::Lecteur& lecteur, const socle::Ligne& creee,
                      const socle::ContexteEcriture& contexte) {
  const auto numerotation = NUMEROTATIONS().find(table);
  return numerotation == NUMEROTATIONS().end() ? Json::object() : numerotation->second(lecteur, creee, contexte);
}

}  // namespace ambrelune::serveur
