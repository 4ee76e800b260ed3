#include "remontee/numeros_du_serveur.h"

#include "marketeur/commandes.h"
#include "marketeur/factures_clients.h"
#include "marketeur/lire_ligne.h"

namespace ambrelune::serveur {

namespace {

Json numeroDeCommande(const socle::Lecteur& lecteur, const socle::Ligne&, const socle::ContexteEcriture& contexte) {
  return {{"numero", marketeur::numeroCommandeSuivant(lecteur, contexte.abonneId)}};
}

// The next rank of the invoice's year, over every invoice of that year, cancelled ones included.
Json numeroDeFacture(const socle::Lecteur& lecteur, const socle::Ligne& creee, const socle::ContexteEcriture&) {
  return {{"numero", marketeur::numeroFactureSuivant(lecteur, marketeur::entierDe(creee, "annee"))}};
}

}  // namespace

const std::map<std::string, Numerotation, std::less<>>& NUMEROTATIONS() {
  static const std::map<std::string, Numerotation, std::less<>> numerotations = {
      {"bons_commande", numeroDeCommande},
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
