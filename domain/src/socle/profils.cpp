#include "socle/profils.h"

#include <initializer_list>

namespace ambrelune::socle {

const std::vector<Zone> ZONES_MARKETEUR = {
    {"bons_commande", "Bons de commande", "Bons de commande et de livraison", ModuleDuProfil::marketeur},
    {"bons_livraison", "Bons de livraison", "Bons de commande et de livraison", ModuleDuProfil::marketeur},
    {"receptions", "Réceptions", "Dépôt", ModuleDuProfil::marketeur},
    {"sommiers", "Sommiers", "Dépôt", ModuleDuProfil::marketeur},
    {"clients", "Clients", "Fiches", ModuleDuProfil::marketeur},
    {"transporteurs", "Transporteurs", "Fiches", ModuleDuProfil::marketeur},
    {"apporteurs", "Ceux qui rapportent l'affaire", "Fiches", ModuleDuProfil::marketeur},
    {"perequation", "Péréquation", "Argent", ModuleDuProfil::marketeur},
    {"reglements", "Règlements des clients", "Argent", ModuleDuProfil::marketeur},
    {"factures_transporteurs", "Factures des transporteurs", "Argent", ModuleDuProfil::marketeur},
    {"factures_recues", "Factures reçues", "Argent", ModuleDuProfil::marketeur},
    {"charges", "Charges", "Argent", ModuleDuProfil::marketeur},
    {"resultat", "Résultat", "Argent", ModuleDuProfil::marketeur},
    {"situations", "Situations", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"referentiels", "Référentiels", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"reglages", "Réglages", "Suivi et réglages", ModuleDuProfil::marketeur},
    {"reprise", "Reprise des données", "Suivi et réglages", ModuleDuProfil::marketeur},
};

const std::vector<Zone> ZONES_TRANSPORT = {
    {"voyages", "Voyages", "Le travail", ModuleDuProfil::transport},
    {"factures", "Factures", "Le travail", ModuleDuProfil::transport},
    {"rentabilite", "Rentabilité par voyage", "Le travail", ModuleDuProfil::transport},
    {"marketeurs_et_stations", "Marketeurs et stations", "Fiches", ModuleDuProfil::transport},
    {"chauffeurs", "Chauffeurs", "Fiches", ModuleDuProfil::transport},
    {"camions", "Camions et citernes", "Fiches", ModuleDuProfil::transport},
    {"frais_de_voyage", "Frais de voyage", "Réglages", ModuleDuProfil::transport},
    {"reglages_transport", "Réglages", "Réglages", ModuleDuProfil::transport},
};

std::string_view cleDuNiveau(Niveau niveau) {
  switch (niveau) {
    case Niveau::aucun:
      return "aucun";
    case Niveau::lecture:
      return "lecture";
    case Niveau::saisie:
      return "saisie";
  }
  return "aucun";
}

std::string_view cleDuGeste(Geste geste) {
  switch (geste) {
    case Geste::imprimer_bons:
      return "imprimer_bons";
    case Geste::annuler:
      return "annuler";
    case Geste::fiches:
      return "fiches";
    case Geste::comptes:
      return "comptes";
  }
  return "comptes";
}

std::vector<Zone> zonesDe(ModulesDuProfil modules) {
  std::vector<Zone> zones;
  if (modules.marketeur) zones.insert(zones.end(), ZONES_MARKETEUR.begin(), ZONES_MARKETEUR.end());
  if (modules.transport) zones.insert(zones.end(), ZONES_TRANSPORT.begin(), ZONES_TRANSPORT.end());
  return zones;
}

namespace {

// The level of each zone of the company: its module's usual level, with exceptions by zone key.
struct Regle {
  Niveau marketeur;
  Niveau transport;
  std::initializer_list<std::pair<std::string_view, Niveau>> exceptions;
};

DroitsDuProfil droits(ModulesDuProfil modules, const Regle& regle, std::vector<Geste> gestes) {
  DroitsDuProfil d;
  for (const Zone& zone : zonesDe(modules)) {
    Niveau niveau = zone.module == ModuleDuProfil::marketeur ? regle.marketeur : regle.transport;
    for (const auto& [cle, exception] : regle.exceptions) {
      if (cle == zone.cle) niveau = exception;
    }
    d.zones.emplace_back(zone.cle, niveau);
  }
  d.gestes = std::move(gestes);
  return d;
}

}  // namespace

std::vector<DefinitionProfilFourni> profilsFournis(ModulesDuProfil modules) {
  constexpr Niveau aucun = Niveau::aucun, lecture = Niveau::lecture, saisie = Niveau::saisie;
  std::vector<DefinitionProfilFourni> profils;
  std::vector<Geste> gestesDirection = {Geste::annuler, Geste::fiches, Geste::comptes};
  if (modules.marketeur) gestesDirection.insert(gestesDirection.begin(), Geste::imprimer_bons);
  profils.push_back({"direction", "Direction", "Tout, et les comptes", droits(modules, {saisie, saisie, {}}, gestesDirection)});
  const DefinitionProfilFourni terrain{"terrain", "Terrain", "Les voyages ; le reste en lecture",
                                       droits(modules, {aucun, lecture, {{"voyages", saisie}}}, {})};
  if (!modules.marketeur) {
    if (!modules.transport) return {};
    profils.push_back({"bureau", "Bureau", "Les voyages, les factures, les fiches",
                       droits(modules, {lecture, saisie, {{"rentabilite", lecture}, {"reglages_transport", lecture}}},
                              {Geste::annuler, Geste::fiches})});
    profils.push_back(terrain);
    return profils;
  }
  profils.push_back({"operationnel", "Opérationnel", "Les bons de commande et de livraison, le dépôt, les fiches",
                     droits(modules,
                            {lecture,
                             saisie,
                             {{"bons_commande", saisie},
                              {"bons_livraison", saisie},
                              {"receptions", saisie},
                              {"sommiers", saisie},
                              {"clients", saisie},
                              {"transporteurs", saisie},
                              {"apporteurs", saisie},
                              {"reglages", aucun},
                              {"reprise", aucun},
                              {"rentabilite", lecture},
                              {"reglages_transport", aucun}}},
                            {Geste::imprimer_bons})});
  profils.push_back({"comptable", "Comptable", "L'argent et les situations",
                     droits(modules,
                            {lecture,
                             lecture,
                             {{"perequation", saisie},
                              {"reglements", saisie},
                              {"factures_transporteurs", saisie},
                              {"factures_recues", saisie},
                              {"charges", saisie},
                              {"reglages", aucun},
                              {"reprise", aucun},
                              {"factures", saisie},
                              {"reglages_transport", aucun}}},
                            {Geste::annuler})});
  profils.push_back({"suivi", "Suivi", "Tout voir, ne rien saisir", droits(modules, {lecture, lecture, {}}, {})});
  if (modules.transport) profils.push_back(terrain);
  return profils;
}

Json zonesEnJson(const DroitsDuProfil& droits) {
  Json zones = Json::object();
  for (const auto& [cle, niveau] : droits.zones) zones[std::string(cle)] = cleDuNiveau(niveau);
  return zones;
}

Json gestesEnJson(const DroitsDuProfil& droits) {
  Json gestes = Json::array();
  for (Geste geste : droits.gestes) gestes.push_back(cleDuGeste(geste));
  return gestes;
}

}  // namespace ambrelune::socle
