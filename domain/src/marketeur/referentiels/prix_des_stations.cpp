/*
 * Lists the pump prices of the active clients' stations, each with a line that explains the price.
 * Clients are filtered and sorted first and stations grouped by client, then the lines follow the
 * clients' order and, within a client, the order of stationsDuClient. Prices are the network price
 * less the station's discount, computed in integers.
 */
#include "marketeur/referentiels/prix_des_stations.h"

#include <map>

#include "marketeur/clients/mentions_client.h"
#include "marketeur/clients/stations.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view INDUSTRIEL = ", industriel";
constexpr std::string_view LE_MEME_PRIX = "le même prix";
constexpr std::string_view DE_MOINS = " de moins";
constexpr std::string_view GASOIL = " · gasoil ";
constexpr std::string_view SEPARATEUR = " · ";

}  // namespace

std::vector<PrixDeLaStation> prixDesStations(const Json& clients, const Json& stations,
                                             const Json& nomsDesDestinations, std::int64_t prixDuReseau) {
  std::vector<const Json*> actifs;
  for (const Json& client : clients) {
    if (entierDe(client, "actif") == 1) actifs.push_back(&client);
  }
  // Sorted by the short name, the one the detail shows, not by the full name.
  socle::trierEnFrancais(actifs, [](const Json* client) { return nomCourt(texteDe(*client, "nom")); });

  std::map<std::string, Json, std::less<>> stationsParClient;
  for (const Json& station : stations) {
    stationsParClient[std::string(texteDe(station, "client_id"))].push_back(station);
  }

  std::vector<PrixDeLaStation> lignes;
  for (const Json* client : actifs) {
    const auto siens = stationsParClient.find(texteDe(*client, "id"));
    // A client without stations gives no line; stations of an inactive or unknown client are
    // grouped but not reached.
    if (siens == stationsParClient.end()) continue;
    const std::string_view nomDuClient = texteDe(*client, "nom");
    const bool industriel = texteDe(*client, "genre") == "industriel";
    for (const Json& station : stationsDuClient(siens->second, texteDe(*client, "id"))) {
      const std::string_view nom = texteDe(station, "nom");
      const std::string destination(texteDe(station, "destination_id"));
      const std::int64_t essence = entierDe(station, "remise_essence");
      const std::int64_t gasoil = entierDe(station, "remise_gasoil");
      // The client's name is left out when the station bears exactly the same one.
      std::string detail = nom == nomDuClient ? "" : nomCourt(nomDuClient) + ", ";
      const Json& nomDeLaDestination = nomsDesDestinations.value(destination, Json());
      // A destination without a name in the map shows its id instead.
      detail += nomDeLaDestination.is_string() ? nomDeLaDestination.get<std::string>() : destination;
      if (industriel) detail += INDUSTRIEL;
      detail += SEPARATEUR;
      detail += essence == 0 ? std::string(LE_MEME_PRIX) : socle::formaterParLitre(essence) + std::string(DE_MOINS);
      // Gasoil appears only when its discount differs, and as a price, not a discount: at a
      // network price of 12 000 with discounts of 100 and 150, `prix` is 11 900 and the detail
      // gives 100 less, then gasoil at 11 850.
      if (gasoil != essence) detail += std::string(GASOIL) + socle::formaterParLitre(prixDuReseau - gasoil);
      lignes.push_back({std::string(texteDe(station, "id")), std::string(texteDe(*client, "id")), std::string(nom),
                        std::move(detail), socle::formaterParLitre(prixDuReseau - essence)});
    }
  }
  return lignes;
}

}  // namespace ambrelune::marketeur
