#include "compagnie/lectures.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "compagnie/ecrire.h"
#include "compagnie/mesure.h"
#include "pont/appel.h"

namespace ambrelune::banc {

Json appel(std::string_view nom, const Json& arguments) {
  Json reponse = pont::appeler(nom, arguments);
  if (!reponse.value("ok", false)) throw std::runtime_error(reponse.dump());
  return std::move(reponse["valeur"]);
}

namespace {

// The rows of `lignes` at the ranks given, each with what `ajout` adds.
template <class Ajout>
Json dansLOrdre(const Json& lignes, const Json& ordre, Ajout&& ajout) {
  Json rangees = Json::array();
  for (const Json& rang : ordre) {
    Json ligne = lignes[rang.get<std::size_t>()];
    ajout(ligne, rang.get<std::size_t>());
    rangees.push_back(std::move(ligne));
  }
  return rangees;
}

Json bonsQuiPuisent(const Json& bons) {
  Json puisent = Json::array();
  for (const Json& bon : bons) {
    if (!bon["sommier_id"].is_null()) puisent.push_back(colonnesDe(bon, {"sommier_id", "quantite_litres", "annule_le", "charge_le"}));
  }
  return puisent;
}

}  // namespace

Json argumentsDe(std::string_view lecture, const LecturesMarketeur& l) {
  const Compagnie& c = l.compagnie;
  const Json& bons = c.table("bons_livraison");
  if (lecture == "bonsVus") {
    return Json::array({colonnes(bons, {"prefixe", "annee", "numero"}), {{"prefixe_bons", l.reglages["prefixe_bons"]}}});
  }
  if (lecture == "sommiersVus") {
    return Json::array({triees(c.table("sommiers"), {{"code"}}), colonnes(c.table("receptions"), {"id", "bateau", "arrivee_le"}),
                        bonsQuiPuisent(bons), colonnes(c.table("corrections_sommier"), {"sommier_id", "litres"})});
  }
  if (lecture == "commandesVues") {
    return Json::array({colonnes(c.table("bons_commande"), {"id", "numero", "quantite_litres", "annule_le", "clos_le"}),
                        colonnes(l.bonsVus, {"bon_commande_id", "quantite_litres", "annule_le"})});
  }
  if (lecture == "facturesDuClientEntree") {
    const Json lignes = colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"});
    std::set<std::string> facturees;
    for (const Json& ligne : lignes) facturees.insert(ligne["bon_livraison_id"].get<std::string>());
    Json sesBons = Json::array();
    for (const Json& bon : l.bonsVus) {
      if (facturees.contains(bon["id"].get<std::string>())) sesBons.push_back(bon);
    }
    return Json::array({l.facturesClients, lignes, sesBons, l.reglages["prefixe_bons"]});
  }
  if (lecture == "facturesDesBons") {
    return Json::array({colonnes(c.table("lignes_facture_client"), {"facture_id", "bon_livraison_id"}), l.facturesClients});
  }
  if (lecture == "contrePleinsRetenus") {
    return Json::array({colonnes(bons, {"id", "client_id", "numero", "prix_vente", "contre_plein_litres",
                                        "contre_plein_regle_sur_place", "annule_le"}),
                        colonnes(c.table("lignes_facture_transporteur"), {"facture_id", "bon_livraison_id"}),
                        colonnes(c.table("factures_transporteur"), {"id", "controlee_le"})});
  }
  if (lecture == "clientsVus") {
    const int hier = ecrire::nombreDeJours() - 1;
    return Json::array({{
        {"clients", colonnes(c.table("clients"), {"id", "nom", "genre"})},
        {"stations", colonnes(c.table("stations_client"),
                              {"id", "client_id", "nom", "actif", "cree_le", "remise_essence", "remise_gasoil"})},
        {"bons", colonnes(l.bonsVus, COLONNES_DE_LA_SITUATION)},
        {"factures", l.facturesEntree},
        {"reglements", l.reglementsClients},
        {"commandes", colonnes(c.table("bons_commande"), COLONNES_DES_COMMANDES)},
        {"sommiers", l.sommiersVus},
        {"contrePleins", l.contrePleins},
        {"reseau",
         {{"essence", ecrire::prixDuReseau(ecrire::ESSENCE, hier)}, {"gasoil", ecrire::prixDuReseau(ecrire::GASOIL, hier)}}},
        {"aujourdhui", AUJOURDHUI}}});
  }
  if (lecture == "dossiersEnAttente") {
    return Json::array({colonnes(triees(c.table("dossiers_reception"), {{"cree_le"}}),
                                 {"id", "produit_id", "demande_id", "validee_tonnes", "cree_le"}),
                        colonnes(c.table("sommiers"), {"dossier_id"}),
                        colonnes(c.table("proformas"), {"dossier_id", "demande_id", "montant", "cree_le"})});
  }
  if (lecture == "ecartsSgp") return Json::array({l.derniereSituation, l.reglages});
  if (lecture == "pourLEcheance") return Json::array({l.facturesRecues});
  if (lecture == "alertesMarketeur") {
    const Json echeances = appel("pourLEcheance", argumentsDe("pourLEcheance", l));
    Json aPayer = Json::array();
    for (std::size_t i = 0; i < l.facturesRecues.size(); ++i) {
      Json f = colonnesDe(l.facturesRecues[i], {"id", "emetteur", "numero", "montant", "datee_du", "delai_jours"});
      f["reste"] = echeances[i]["reste"];
      aPayer.push_back(std::move(f));
    }
    return Json::array({{{"aujourdhui", AUJOURDHUI},
                         {"seuils", l.reglages},
                         {"sommiers", l.sommiersVus},
                         {"situation", l.derniereSituation},
                         {"facturesRecues", aPayer},
                         {"bons", l.bonsVus},
                         {"credits", l.credits},
                         {"dossiersEnAttente", l.dossiersEnAttente},
                         {"impressionReglee", true}}});
  }
  if (lecture == "commandesAServir") {
    Json etats = Json::array();
    for (const Json& commande : l.commandesVues) etats.push_back(commande["etat"]);
    return Json::array({std::move(etats)});
  }
  if (lecture == "bonsAFaireAvancer") {
    return Json::array({colonnes(bons, COLONNES_DU_MENU), AUJOURDHUI, l.reglages["retour_en_retard_jours"]});
  }
  if (lecture == "facturesAControler") {
    return Json::array({colonnes(c.table("factures_transporteur"), {"id", "controlee_le", "desaccord_le"}),
                        colonnes(c.table("lignes_facture_transporteur"), {"facture_id", "bon_livraison_id"}),
                        colonnes(bons, COLONNES_DU_MENU)});
  }
  if (lecture == "facturesEnRetard") {
    return Json::array({l.facturesRecues, AUJOURDHUI, l.reglages["rappel_echeance_jours"]});
  }
  throw std::invalid_argument("lecture inconnue : " + std::string(lecture));
}

LecturesMarketeur::LecturesMarketeur(const Compagnie& c) : compagnie(c) {
  const Json& bons = c.table("bons_livraison");
  reglages = c.table("reglages_marketeur").at(0);

  const Json vus = appel("bonsVus", argumentsDe("bonsVus", *this));
  bonsVus = dansLOrdre(bons, vus["ordre"], [&](Json& bon, std::size_t rang) {
    bon["numeroComplet"] = vus["numerosComplets"][rang];
  });
  sommiersVus = appel("sommiersVus", argumentsDe("sommiersVus", *this));
  const Json parCommande = appel("commandesVues", argumentsDe("commandesVues", *this));
  commandesVues = dansLOrdre(c.table("bons_commande"), parCommande["ordre"], [&](Json& commande, std::size_t rang) {
    for (const char* cle : {"etat", "reste", "enBons", "bons"}) commande[cle] = parCommande["vues"][rang][cle];
  });

  facturesClients = triees(c.table("factures_clients"), {{"datee_du", false}, {"numero", false}});
  reglementsClients = triees(c.table("reglements_clients"), {{"date_reglement", false}, {"cree_le", false}});
  facturesEntree = appel("facturesDuClientEntree", argumentsDe("facturesDuClientEntree", *this));
  contrePleins = appel("contrePleinsRetenus", argumentsDe("contrePleinsRetenus", *this));

  credits = appel("clientsVus", argumentsDe("clientsVus", *this))["credits"];
  dossiersEnAttente = appel("dossiersEnAttente", argumentsDe("dossiersEnAttente", *this));

  const Json situations = triees(c.table("situations_sgp"), {{"date_situation", false}, {"cree_le", false}});
  derniereSituation = Json::array();
  for (const Json& ligne : c.table("lignes_situation_sgp")) {
    if (!situations.empty() && ligne["situation_id"] == situations[0]["id"]) derniereSituation.push_back(ligne);
  }

  std::map<std::string, Json> paiementsParFacture;
  for (const Json& p : triees(c.table("paiements_factures"), {{"date_paiement"}, {"cree_le"}})) {
    if (p["facture_recue_id"].is_null()) continue;
    paiementsParFacture.try_emplace(p["facture_recue_id"].get<std::string>(), Json::array()).first->second.push_back(p);
  }
  facturesRecues = triees(c.table("factures_recues"), {{"datee_du"}});
  for (Json& f : facturesRecues) {
    const auto siens = paiementsParFacture.find(f["id"].get<std::string>());
    f["paiements"] = siens == paiementsParFacture.end() ? Json::array() : siens->second;
  }
  alertes = appel("alertesMarketeur", argumentsDe("alertesMarketeur", *this));
}

const LecturesMarketeur& lecturesMarketeur(int diviseur) {
  static std::mutex garde;
  static std::map<int, std::unique_ptr<LecturesMarketeur>> faites;
  const std::lock_guard verrou(garde);
  auto& faite = faites[diviseur];
  if (!faite) faite = std::make_unique<LecturesMarketeur>(compagnie(diviseur));
  return *faite;
}

}  // namespace ambrelune::banc
