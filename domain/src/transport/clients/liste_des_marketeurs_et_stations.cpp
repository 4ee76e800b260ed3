#include "transport/clients/liste_des_marketeurs_et_stations.h"

#include <string>
#include <vector>

#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/calcul_facture.h"
#include "transport/clients/mots_des_clients.h"
#include "transport/etape_voyage.h"
#include "transport/marketeurs_clients.h"
#include "transport/stations_livrees.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view TVA_AVEC_VOTRE_CLE = "TVA {tva} %, avec votre clé";
constexpr std::string_view RETENUE_PAR_LE_MARKETEUR = "retenue de {retenue} % par le marketeur";
constexpr std::string_view SANS_TVA = "Sans TVA";
constexpr std::string_view ET_BLOQUES = "et {montant} bloqués";
constexpr std::string_view STATIONS_AUCUNE_A_VOUS = "Les stations où vos citernes dépotent ; aucune n'est à vous";
constexpr std::string_view STATIONS = "Les stations où vos citernes dépotent";
constexpr std::string_view TARIF = "tarif ";
constexpr std::string_view A_VOUS = "à vous";
constexpr std::string_view CLIENTE_DE = "cliente de ";
constexpr std::string_view SUR_LE = " sur le ";
constexpr std::string_view DEDUITS_PAR = "déduits par {marketeur}, {francs}";
constexpr std::string_view LE_MARKETEUR = "le marketeur";
constexpr std::string_view CONNU_AU_DEPOTAGE = " : connu au dépotage";
constexpr std::string_view POINT_MEDIAN = " · ";

bool actif(const Json& ligne) { return marketeur::ouiDe(ligne, "actif"); }

Json ouNul(std::string texte) { return texte.empty() ? Json() : Json(std::move(texte)); }

Json ligneDuMarketeur(const Json& m, bool cleTva) {
  const Json& synthese = valeurDe(m, "synthese");
  const std::string tva = socle::remplacer(TVA_AVEC_VOTRE_CLE, "{tva}", std::to_string(TVA_POURCENT));
  const std::string retenue = socle::remplacer(RETENUE_PAR_LE_MARKETEUR, "{retenue}", std::to_string(RETENUE_POURCENT));
  const std::int64_t bloque = entierDe(synthese, "bloque");
  const Json& depot = valeurDe(m, "depot");
  return {
      {"id", valeurDe(m, "id")},
      {"nom", valeurDe(m, "nom")},
      {"bureau", ouNul(marketeur::texteRogneDe(m, "bureau"))},
      {"depot", depot.is_object() ? valeurDe(depot, "nom") : Json()},
      {"paie", libelleModePaiement(texteDe(m, "mode_paiement"))},
      {"factures", {{"texte", cleTva ? tva : std::string(SANS_TVA)}, {"sous", cleTva ? Json(retenue) : Json()}}},
      {"bons", {{"nombre", socle::formaterEntier(entierDe(synthese, "bons"))}, {"plage", valeurDe(synthese, "plage")}}},
      {"aRecevoir", socle::formaterEntier(entierDe(synthese, "aRecevoir"))},
      {"bloque", bloque > 0 ? Json(socle::remplacer(ET_BLOQUES, "{montant}", socle::formaterEntier(bloque))) : Json()}};
}

std::string sousLaStation(const Json& s) {
  std::vector<std::string> morceaux;
  if (const std::string localite = marketeur::texteRogneDe(s, "localite"); !localite.empty())
    morceaux.push_back(localite);
  if (const auto tarif = marketeur::entierOuNulDe(s, "tarif"))
    morceaux.push_back(std::string(TARIF) + socle::formaterParLitre(*tarif));
  const Json& sien = valeurDe(s, "marketeur");
  if (marketeur::ouiDe(s, "a_nous")) {
    morceaux.emplace_back(A_VOUS);
  } else if (sien.is_object()) {
    morceaux.push_back(std::string(CLIENTE_DE) + std::string(texteDe(sien, "nom")));
  }
  std::string sous;
  for (const std::string& m : morceaux) sous += (sous.empty() ? "" : std::string(POINT_MEDIAN)) + m;
  return sous;
}

Json ligneDeLaStation(const Json& s) {
  const ProprietaireDeStation proprietaire = proprietaireDeStation(s);
  Json voyages = Json::array();
  for (const Json& v : valeurDe(s, "voyages")) {
    voyages.push_back({{"id", valeurDe(v, "id")}, {"court", numeroCourtDuBon(texteDe(v, "numero_bon"))}});
  }
  const Json& sien = valeurDe(s, "marketeur");
  const std::string nomDuMarketeur = sien.is_object() ? std::string(texteDe(sien, "nom")) : std::string(LE_MARKETEUR);
  Json deductions = Json::array();
  Json enRoute = Json::array();
  for (const Json& r : valeurDe(s, "remboursements")) {
    const std::string court = numeroCourtDuBon(texteDe(r, "numeroBon"));
    if (valeurDe(r, "litres").is_null()) {
      enRoute.push_back(court + std::string(CONNU_AU_DEPOTAGE));
      continue;
    }
    const std::string francs = socle::formaterFrancs(entierDe(r, "francs"));
    deductions.push_back(
        {{"texte", socle::formaterLitres(entierDe(r, "litres")) + std::string(SUR_LE) + court},
         {"sous", socle::remplacer(socle::remplacer(DEDUITS_PAR, "{marketeur}", nomDuMarketeur), "{francs}", francs)}});
  }
  return {{"id", valeurDe(s, "id")},
          {"nom", valeurDe(s, "nom")},
          {"sous", sousLaStation(s)},
          {"proprietaire", {{"titre", proprietaire.titre}, {"detail", socle::enJson(proprietaire.detail)}}},
          {"voyages", std::move(voyages)},
          {"deductions", std::move(deductions)},
          {"enRoute", std::move(enRoute)}};
}

}  // namespace

Json listeDesMarketeursEtStations(const Json& clients) {
  const Json& reglages = valeurDe(clients, "reglages");
  const bool cleTva =
      reglages.is_object() && marketeur::renseigne(reglages, "cle_tva") && marketeur::ouiDe(reglages, "cle_tva");
  Json marketeurs = Json::array();
  Json stations = Json::array();
  Json desactives = {{"marketeurs", Json::array()}, {"stations", Json::array()}};
  for (const Json& m : valeurDe(clients, "marketeurs")) {
    if (actif(m))
      marketeurs.push_back(ligneDuMarketeur(m, cleTva));
    else
      desactives["marketeurs"].push_back({{"id", valeurDe(m, "id")}, {"nom", valeurDe(m, "nom")}});
  }
  bool uneANous = false;
  for (const Json& s : valeurDe(clients, "stations")) {
    if (!actif(s)) {
      desactives["stations"].push_back({{"id", valeurDe(s, "id")}, {"nom", valeurDe(s, "nom")}});
      continue;
    }
    uneANous = uneANous || marketeur::ouiDe(s, "a_nous");
    stations.push_back(ligneDeLaStation(s));
  }
  const std::size_t nombreDeMarketeurs = marketeurs.size();
  const std::size_t nombreDeStations = stations.size();
  return {{"marketeurs", {{"nombre", nombreDeMarketeurs}, {"lignes", std::move(marketeurs)}}},
          {"stations",
           {{"nombre", nombreDeStations},
            {"note", uneANous ? STATIONS : STATIONS_AUCUNE_A_VOUS},
            {"lignes", std::move(stations)}}},
          {"desactives", std::move(desactives)}};
}

}  // namespace ambrelune::transport
