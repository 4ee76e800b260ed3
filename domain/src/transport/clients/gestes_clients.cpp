#include "transport/clients/gestes_clients.h"

#include <string>

#include "marketeur/lot.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::ecriture;
using socle::valeurDe;
using socle::operation::PATCH;
using socle::operation::PUT;

Json texteOuNul(const Json& saisie, std::string_view colonne) {
  return marketeur::texteRogne(marketeur::texteDe(saisie, colonne));
}

Json idOuNul(const Json& saisie, std::string_view colonne) {
  const Json& valeur = valeurDe(saisie, colonne);
  return valeur.is_string() && !valeur.get_ref<const std::string&>().empty() ? valeur : Json();
}

Json colonnesDuMarketeur(const Json& saisie) {
  return {{"nom", marketeur::texteRogneDe(saisie, "nom")},
          {"bureau", texteOuNul(saisie, "bureau")},
          {"depot_id", idOuNul(saisie, "depot_id")},
          {"mode_paiement", valeurDe(saisie, "mode_paiement")},
          {"prix_contre_plein", valeurDe(saisie, "prix_contre_plein")}};
}

Json colonnesDeLaStation(const Json& saisie) {
  const bool aNous = marketeur::ouiDe(saisie, "a_nous");
  const Json gerant = texteOuNul(saisie, "gerant");
  const std::string telephone = marketeur::texteRogneDe(saisie, "telephone");
  return {{"nom", marketeur::texteRogneDe(saisie, "nom")},
          {"marketeur_client_id", aNous ? Json() : idOuNul(saisie, "marketeur_client_id")},
          {"genre", valeurDe(saisie, "genre")},
          {"localite", texteOuNul(saisie, "localite")},
          {"destination_id", idOuNul(saisie, "destination_id")},
          {"proprietaire", texteOuNul(saisie, "proprietaire")},
          {"gerant", gerant},
          {"gerante", gerant.is_null() ? Json() : Json(marketeur::ouiDe(saisie, "gerante") ? 1 : 0)},
          {"telephone", telephone.empty() ? Json() : Json(socle::telephoneDepuisTexte(telephone).value_or(telephone))},
          {"a_nous", aNous ? 1 : 0}};
}

}  // namespace

std::vector<socle::Ecriture> lotCreerMarketeur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id) {
  Json donnees = {{"abonne_id", contexte.abonneId}};
  donnees.update(colonnesDuMarketeur(saisie));
  donnees.update({{"propre", 0}, {"actif", 1}, {"cree_le", contexte.maintenant}});
  return {ecriture("marketeurs_clients", PUT, id, std::move(donnees))};
}

std::vector<socle::Ecriture> lotModifierMarketeur(std::string_view id, const Json& saisie) {
  return {ecriture("marketeurs_clients", PATCH, id, colonnesDuMarketeur(saisie))};
}

std::vector<socle::Ecriture> lotCreerStation(const Json& saisie, const socle::ContexteEcriture& contexte,
                                             std::string_view id) {
  Json donnees = {{"abonne_id", contexte.abonneId}};
  donnees.update(colonnesDeLaStation(saisie));
  donnees.update({{"actif", 1}, {"cree_le", contexte.maintenant}});
  return {ecriture("stations_livrees", PUT, id, std::move(donnees))};
}

std::vector<socle::Ecriture> lotModifierStation(std::string_view id, const Json& saisie) {
  return {ecriture("stations_livrees", PATCH, id, colonnesDeLaStation(saisie))};
}

}  // namespace ambrelune::transport
