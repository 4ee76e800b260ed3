#include "socle/fiches_decrites.h"

#include <algorithm>
#include <array>

namespace ambrelune::socle {

namespace {

struct NomDeDependance {
  std::vector<std::string_view> tables;  // named alike, same rank
  std::string_view singulier;
  std::string_view pluriel;
};

const std::array<NomDeDependance, 13> NOMS_DES_DEPENDANCES = {{
    {{"bons_livraison"}, "bon de livraison", "bons de livraison"},
    {{"voyages"}, "voyage", "voyages"},
    {{"bons_commande"}, "bon de commande", "bons de commande"},
    {{"factures_clients", "factures_transporteur", "factures_transport"}, "facture", "factures"},
    {{"reglements_clients", "reglements_transport", "reglements_chauffeur"}, "règlement", "règlements"},
    {{"paiements_apporteur", "paiements_stations_carburant"}, "paiement", "paiements"},
    {{"stations_client", "stations_livrees"}, "station", "stations"},
    {{"etapes_voyage"}, "voyage", "voyages"},
    {{"etapes_forfait"}, "forfait", "forfaits"},
    {{"clients"}, "client", "clients"},
    {{"camions"}, "camion", "camions"},
    {{"chauffeurs"}, "chauffeur", "chauffeurs"},
    {{}, "saisie", "saisies"},
}};

const NomDeDependance& nomDe(std::string_view table) {
  return NOMS_DES_DEPENDANCES[rangDeLaDependance(table)];
}

}  // namespace

const std::map<std::string_view, FicheDecrite, std::less<>> FICHES_DESCRITES = {
    {"clients", {"client", false, {{"stations_client", "client_id"}}}},
    {"stations_client", {"station", true, {}}},
    {"transporteurs", {"transporteur", false, {{"camions", "transporteur_id"}, {"chauffeurs", "transporteur_id"}}}},
    {"apporteurs", {"personne", true, {}}},
    {"chauffeurs", {"chauffeur", false, {}}},
    {"camions",
     {"camion",
      false,
      {{"compartiments_camion", "camion_id"}, {"documents_camion", "camion_id"}, {"lignes_baremage", "camion_id"}}}},
    {"compartiments_camion", {"compartiment", false, {{"lignes_baremage", "compartiment_id"}}}},
    {"documents_camion", {"papier", false, {}}},
    {"lignes_baremage", {"ligne de barémage", true, {}}},
    {"marketeurs_clients", {"marketeur", false, {{"stations_livrees", "marketeur_client_id"}}}},
    {"stations_livrees", {"station", true, {}}},
    {"stations_carburant", {"station", true, {}}},
};

const FicheDecrite* ficheDecrite(std::string_view table) {
  const auto fiche = FICHES_DESCRITES.find(table);
  return fiche == FICHES_DESCRITES.end() ? nullptr : &fiche->second;
}

std::string laFiche(std::string_view table) {
  const FicheDecrite* fiche = ficheDecrite(table);
  if (!fiche) return "la fiche";
  return (fiche->feminin ? "la " : "le ") + std::string(fiche->nom);
}

std::string nomDeLaDependance(std::string_view table, long long nombre) {
  const NomDeDependance& nom = nomDe(table);
  return std::string(nombre > 1 ? nom.pluriel : nom.singulier);
}

std::size_t rangDeLaDependance(std::string_view table) {
  const auto nomme = std::find_if(NOMS_DES_DEPENDANCES.begin(), NOMS_DES_DEPENDANCES.end() - 1,
                                  [&](const NomDeDependance& nom) {
                                    return std::find(nom.tables.begin(), nom.tables.end(), table) != nom.tables.end();
                                  });
  return static_cast<std::size_t>(nomme - NOMS_DES_DEPENDANCES.begin());
}

}  // namespace ambrelune::socle
