/*
 * Words a client or station entry as a Description: a title, what happened to it, a detail line
 * and the addresses it leads to. Both functions rebuild the row with ficheDeLaSaisie from the
 * writes and the rows read, then return the Description as JSON.
 */
#include "marketeur/clients/saisies_decrites_clients.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "marketeur/clients/stations.h"
#include "marketeur/saisies_decrites.h"
#include "socle/saisie_decrite.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::adresse;
using socle::Description;
using socle::entierLu;
using socle::ficheDe;
using socle::ficheDeLaSaisie;
using socle::joints;
using socle::lignesEcrites;
using socle::nomLu;
using socle::stocke;
using socle::texteLu;
using socle::valeurDe;

}  // namespace

std::optional<Json> decrireClient(const Json& ecritures, const Json& lues) {
  const socle::Fiche client = ficheDeLaSaisie(ecritures, lues);
  const auto stationsEcrites = lignesEcrites(ecritures, "stations_client");
  const Json& stockee = valeurDe(lues, "station");
  // A station written with the client wins over the one read; when several are written, the first
  // one describes the client.
  const Json station = stationsEcrites.empty()
                           ? stockee
                           : ficheDe(ecritures, "stations_client", stationsEcrites.front(), stockee).vue;
  // Any genre other than "industriel" is worded as a station.
  std::string detail = joints(
      {nomLu(lues, "destination"), texteLu(client.vue, "genre") == "industriel" ? "industriel" : "station"}, ", ");
  // A discount of 0 or one that cannot be read adds nothing to the detail.
  if (const auto remise = entierLu(station, "remise_essence"); remise && *remise > 0)
    detail = joints({detail, libelleDeLaRemise(*remise)}, " · ");
  // When false, the first address stays null and the second leads to the blank client form.
  const bool surLAppareil = stocke(lues);
  return enJson(Description{"clients", socle::texte("Client · " + std::string(texteLu(client.vue, "nom"))),
                            client.creee ? "Nouveau client" : std::string(FICHE_MODIFIEE), socle::texte(detail), {},
                            std::nullopt, surLAppareil ? adresse("client", client.id) : Json(),
                            surLAppareil ? adresse("clientModifier", client.id) : adresse("clientNouveau")});
}

std::optional<Json> decrireStation(const Json& ecritures, const Json& lues) {
  const socle::Fiche station = ficheDeLaSaisie(ecritures, lues);
  const std::string client(texteLu(station.vue, "client_id"));
  // Both addresses are the client's, taken from the station's `client_id`.
  return enJson(Description{
      "clients", socle::texte(joints({"Client", nomLu(lues, "client")}, " · ")),
      station.creee ? "Nouvelle station" : "Station modifiée",
      socle::texte(joints({std::string(texteLu(station.vue, "nom")), nomLu(lues, "destination")}, ", ")), {},
      std::nullopt, adresse("client", client), adresse("clientModifier", client)});
}

}  // namespace ambrelune::marketeur
