/*
 * Builds the short texts that present one note, choosing the station over the client and adding
 * the sommier's two texts when there is one.
 */
#include "marketeur/bons/bon_a_imprimer.h"

#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/clients/mentions_client.h"
#include "socle/formats.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SEPARATEUR = " · ";
constexpr std::string_view STATION = "Station";
constexpr std::string_view CLIENT = "Client";
constexpr std::string_view IL_RESTERA = "il restera ";

}  // namespace

Json vueDuBonAImprimer(const Json& bon, const Json& sommier, std::string_view du) {
  const std::string station = texteRogneDe(bon, "station_nom");
  // The name is trimmed before the test, so a station name made of blanks counts as none and the
  // client's name takes its place.
  const std::string lieu = station.empty() ? texteRogneDe(bon, "client_nom") : station;
  const std::string litres = socle::formaterLitres(entierDe(bon, "quantite_litres"));
  const std::string quantite = litres + " " + std::string(du);
  Json vue = {{"resume", lieu + std::string(SEPARATEUR) + texteRogneDe(bon, "destination_nom") + std::string(SEPARATEUR) + quantite},
              {"lieu", station.empty() ? CLIENT : STATION},
              {"nom", station.empty() ? lieu : nomCourt(station)},
              {"quantite", quantite},
              {"sommier", nullptr},
              {"ilRestera", nullptr}};
  // Anything but an object leaves both entries null. The balance is written as received because it
  // already counts this note; taking `litres` off here would count them twice.
  if (sommier.is_object()) {
    vue["sommier"] = std::string(texteDe(sommier, "code")) + std::string(SEPARATEUR) + litres;
    vue["ilRestera"] = std::string(IL_RESTERA) + socle::formaterLitres(entierDe(sommier, "solde"));
  }
  return vue;
}

}  // namespace ambrelune::marketeur
