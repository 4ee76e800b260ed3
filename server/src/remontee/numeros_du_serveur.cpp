#include "remontee/numeros_du_serveur.h"

#include <algorithm>

#include "socle/valeurs.h"
#include "stockage/valeurs.h"

namespace ambrelune::serveur {

namespace {

// A purchase order: the company's highest number plus one, cancelled orders included.
Json numeroDeCommande(const socle::Lecteur& lecteur, const socle::Ligne&, const socle::ContexteEcriture& contexte) {
  std::int64_t plusHaut = 0;
  for (const socle::Ligne& commande : lecteur.lignes("bons_commande", "abonne_id", contexte.abonneId)) {
    plusHaut = std::max(plusHaut, socle::entierSur(colonne(commande, "numero")).value_or(0));
  }
  return {{"numero", plusHaut + 1}};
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
