#include "remontee/numeros_du_serveur.h"

#include "marketeur/commandes.h"

namespace ambrelune::serveur {

namespace {

Json numeroDeCommande(const socle::Lecteur& lecteur, const socle::Ligne&, const socle::ContexteEcriture& contexte) {
  return {{"numero", marketeur::numeroCommandeSuivant(lecteur, contexte.abonneId)}};
}

}  // namespace

const std::map<std::string, Numerotation, std::less<>>& NUMEROTATIONS() {
  static const std::map<std::string, Numerotation, std::less<>> numerotations = {
      {"bons_commande", numeroDeCommande},
  };
  return numerotations;
}

Json numerosDuServeur(std::string_view table, const socle::Lecteur& lecteur, const socle::Ligne& creee,
                      const socle::ContexteEcriture& contexte) {
  const auto numerotation = NUMEROTATIONS().find(table);
  return numerotation == NUMEROTATIONS().end() ? Json::object() : numerotation->second(lecteur, creee, contexte);
}

}  // namespace ambrelune::serveur
