// What the check of a file knows of the company, gathered by the screen from the local database, and
// the look-ups the check makes in it, built once per file: names are compared normalised, the first
// record of a name answering for it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct PrixDuReseauPourLaReprise {
  // Today's network price per litre, centimes.
  std::optional<std::int64_t> essence;
  std::optional<std::int64_t> gasoil;
  // The depot exit price per litre, when known.
  std::optional<std::int64_t> sortieEssence;
  std::optional<std::int64_t> sortieGasoil;
};

struct ConnuPourLaReprise {
  std::string prefixeBons;
  Json clients = Json::array();       // {id, nom, destination_id (of its first station)}
  Json stations = Json::array();      // {nom, client_id, destination_id, remise_essence, remise_gasoil}
  Json destinations = Json::array();  // {id, nom, tarif (effective), depot_id}
  Json transporteurs = Json::array(); // {id, nom}
  Json produits = Json::array();      // {id, nom}
  std::unordered_set<std::string> bonsExistants;        // "{année}/{numéro}", the number without zeros
  std::unordered_set<std::string> facturesExistantes;   // "{émetteur}|{numéro}"
  std::unordered_set<std::string> nomsDeClients;        // normalised
  std::unordered_set<std::string> nomsDeTransporteurs;  // normalised
  PrixDuReseauPourLaReprise prixDuReseau;
  Json structures = Json::array();    // the effective price structures
  std::optional<std::string> depotId; // the marketer's default depot
  // Per name of the file (normalised): the chosen record's id, or CREER_LA_FICHE.
  std::map<std::string, std::string, std::less<>> correspondancesClients;
  std::map<std::string, std::string, std::less<>> correspondancesTransporteurs;
};

// The look-ups of one check; `connu` must outlive it.
class IndexDeLaReprise {
 public:
  explicit IndexDeLaReprise(const ConnuPourLaReprise& connu);
  const ConnuPourLaReprise& connu;

  // By normalised name, or by id; null when none.
  const Json* clientNomme(std::string_view cle) const { return trouver(clientParNom_, cle); }
  const Json* client(std::string_view id) const { return trouver(clientParId_, id); }
  const Json* stationNommee(std::string_view cle) const { return trouver(stationParNom_, cle); }
  const Json* destinationNommee(std::string_view cle) const { return trouver(destinationParNom_, cle); }
  const Json* destination(std::string_view id) const { return trouver(destinationParId_, id); }
  const Json* transporteurNomme(std::string_view cle) const { return trouver(transporteurParNom_, cle); }
  const Json* transporteur(std::string_view id) const { return trouver(transporteurParId_, id); }
  const Json* produitNomme(std::string_view cle) const { return trouver(produitParNom_, cle); }
  // The client's station bearing its name, or its station at its destination; null when none.
  const Json* stationNommeeCommeLeClient(const Json& client) const;
  const Json* stationALaDestination(const Json& client) const;

 private:
  using Table = std::unordered_map<std::string, const Json*>;
  static const Json* trouver(const Table& table, std::string_view cle);
  const std::vector<const Json*>& stationsDe(const Json& client) const;
  Table clientParNom_, clientParId_, stationParNom_, destinationParNom_, destinationParId_, transporteurParNom_,
      transporteurParId_, produitParNom_;
  std::unordered_map<std::string, std::vector<const Json*>> stationsParClient_;
};

}  // namespace ambrelune::marketeur
