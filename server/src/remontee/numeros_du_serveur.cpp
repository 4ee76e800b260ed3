#include "remontee/numeros_du_serveur.h"

#include "marketeur/commandes/commandes.h"
#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "transport/factures_transport.h"

namespace ambrelune::serveur {

namespace {

// The one value a query answers, or null.
Json valeurDe(Instruction& lecture) { return lecture.avancer() ? lecture.valeur(0) : Json(); }

// After the highest number of any order, cancelled ones included.
Json numeroDeCommande(Connexion& connexion, const socle::Lecteur&, const socle::Ligne&, const socle::ContexteEcriture&) {
  Instruction lecture(connexion, "SELECT max(numero) FROM bons_commande");
  const Json plusHaut = valeurDe(lecture);
  std::vector<std::int64_t> numeros;
  if (plusHaut.is_number_integer()) numeros.push_back(plusHaut.get<std::int64_t>());
  return {{"numero", marketeur::numeroCommandeSuivant(numeros)}};
}

// The settings' prefix, then the next rank over every invoice of the company, cancelled ones included.
// The server alone writes these numbers, "{prefix}-{rank}" without a zero before the rank: among those of
// the prefix, the highest rank is that of the longest number, then of the last in order.
Json numeroDeFactureTransport(Connexion& connexion, const socle::Lecteur& lecteur, const socle::Ligne&,
                              const socle::ContexteEcriture& contexte) {
  const auto reglages = lecteur.ligne("reglages_transport", contexte.abonneId);
  const Json& valeur = reglages ? reglages->value("prefixe_factures", Json()) : Json();
  const std::string prefixe = valeur.is_string() ? valeur.get<std::string>() : "";
  Instruction lecture(connexion,
                      "SELECT numero FROM factures_transport WHERE numero >= ? AND numero < ? "
                      "ORDER BY length(numero) DESC, numero DESC LIMIT 1");
  lecture.lier(1, prefixe + "-").lier(2, prefixe + ".");
  const Json dernier = valeurDe(lecture);
  std::vector<std::string> numeros;
  if (dernier.is_string()) numeros.push_back(dernier.get<std::string>());
  return {{"numero", transport::prochainNumeroFacture(prefixe, numeros)}};
}

// The next rank of the invoice's year, over every invoice of that year, cancelled ones included.
Json numeroDeFacture(Connexion& connexion, const socle::Lecteur&, const socle::Ligne& creee,
                     const socle::ContexteEcriture&) {
  const std::int64_t annee = marketeur::entierDe(creee, "annee");
  Instruction lecture(connexion, "SELECT max(numero) FROM factures_clients WHERE annee = ?");
  lecture.lier(1, annee);
  const Json plusHaut = valeurDe(lecture);
  return {{"numero", marketeur::numeroFactureSuivant(Json::array({{{"annee", annee}, {"numero", plusHaut}}}), annee)}};
}

}  // namespace

const std::map<std::string, Numerotation, std::less<>>& NUMEROTATIONS() {
  static const std::map<std::string, Numerotation, std::less<>> numerotations = {
      {"bons_commande", numeroDeCommande},
      // the haulier
      {"factures_transport", numeroDeFactureTransport},
      {"factures_clients", numeroDeFacture},
  };
  return numerotations;
}

Json numerosDuServeur(std::string_view table, Connexion& connexion, const socle::Lecteur& lecteur,
                      const socle::Ligne& creee, const socle::ContexteEcriture& contexte) {
  const auto numerotation = NUMEROTATIONS().find(table);
  return numerotation == NUMEROTATIONS().end() ? Json::object()
                                               : numerotation->second(connexion, lecteur, creee, contexte);
}

}  // namespace ambrelune::serveur
