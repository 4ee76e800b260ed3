/*
 * Indexes the rows already known so that each line of a takeover can find its client, station,
 * destination, carrier or product without rereading the lists. The tables are filled once, at
 * construction, and hold pointers to the rows, which must outlive the index and stay in place.
 */
#include "marketeur/reprise/connu.h"

#include "socle/lire_ligne.h"
#include "marketeur/reprise/normaliser.h"

namespace ambrelune::marketeur {

namespace {

using Table = std::unordered_map<std::string, const Json*>;

void indexer(const Json& lignes, std::string_view colonne, bool normalise, Table& table) {
  for (const Json& ligne : lignes) {
    const std::string_view valeur = texteDe(ligne, colonne);
    // With a repeated key the first row stays and later ones are ignored. Rows without a value
    // share the empty key, which `trouver` refuses to look up.
    table.try_emplace(normalise ? normaliser(valeur) : std::string(valeur), &ligne);
  }
}

}  // namespace

IndexDeLaReprise::IndexDeLaReprise(const ConnuPourLaReprise& c) : connu(c) {
  indexer(c.clients, "nom", true, clientParNom_);
  indexer(c.clients, "id", false, clientParId_);
  indexer(c.stations, "nom", true, stationParNom_);
  indexer(c.destinations, "nom", true, destinationParNom_);
  indexer(c.destinations, "id", false, destinationParId_);
  indexer(c.transporteurs, "nom", true, transporteurParNom_);
  indexer(c.transporteurs, "id", false, transporteurParId_);
  indexer(c.produits, "nom", true, produitParNom_);
  // Here all the rows are kept, so stations that share a name remain reachable through their
  // client.
  for (const Json& station : c.stations) stationsParClient_[std::string(texteDe(station, "client_id"))].push_back(&station);
}

// The key must have the form its table was built with: normalised for names, as written for ids.
const Json* IndexDeLaReprise::trouver(const Table& table, std::string_view cle) {
  if (cle.empty()) return nullptr;
  const auto trouve = table.find(std::string(cle));
  return trouve == table.end() ? nullptr : trouve->second;
}

const std::vector<const Json*>& IndexDeLaReprise::stationsDe(const Json& client) const {
  // Shared empty list, so that a client without stations still gets a valid reference.
  static const std::vector<const Json*> aucune;
  const auto stations = stationsParClient_.find(std::string(texteDe(client, "id")));
  return stations == stationsParClient_.end() ? aucune : stations->second;
}

const Json* IndexDeLaReprise::stationNommeeCommeLeClient(const Json& client) const {
  const std::string nom = normaliser(texteDe(client, "nom"));
  for (const Json* station : stationsDe(client)) {
    if (normaliser(texteDe(*station, "nom")) == nom) return station;
  }
  return nullptr;
}

const Json* IndexDeLaReprise::stationALaDestination(const Json& client) const {
  const std::string_view destination = texteDe(client, "destination_id");
  // Without this test, a client with no destination would match the first of its stations that has
  // none either.
  if (destination.empty()) return nullptr;
  for (const Json* station : stationsDe(client)) {
    if (texteDe(*station, "destination_id") == destination) return station;
  }
  return nullptr;
}

}  // namespace ambrelune::marketeur
