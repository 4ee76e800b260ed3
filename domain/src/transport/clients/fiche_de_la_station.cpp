/*
 * Turns one station of the joined client data into the texts and badges of its card.
 * ficheDeLaStationLivree finds the station by id, then builds the heading, the trips through
 * voyages, and the details on owner and destination. It reads what clientsDuTransport prepared,
 * including the order of the trips and the tariff.
 */
#include "transport/clients/fiche_de_la_station.h"

#include <string>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"
#include "transport/clients/mots_des_clients.h"
#include "transport/stations_livrees.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::texteDe;
using socle::formaterEntier;
using socle::valeurDe;

constexpr std::string_view INDUSTRIEL = "Industriel";
constexpr std::string_view STATION = "Station";
constexpr std::string_view DESACTIVEE = "Désactivée";
constexpr std::string_view POINT_MEDIAN = " · ";
constexpr std::string_view A_VOUS = "à vous";
constexpr std::string_view CLIENTE_DE = "cliente de ";
constexpr std::string_view AUCUN_VOYAGE = "Aucun voyage à cette station pour le moment.";
constexpr std::string_view BON_DE_LIVRAISON_DU = "bon de livraison du ";
constexpr std::string_view AUCUNE = "Aucune";

Json voyages(const Json& s) {
  Json lignes = Json::array();
  std::int64_t litres = 0;
  const Json& siens = valeurDe(s, "voyages");
  // The station's trips arrive by ascending note number, so walking backwards puts the highest
  // number first. The litres are summed in the same pass for the title.
  for (auto v = siens.rbegin(); v != siens.rend(); ++v) {
    litres += entierDe(*v, "litres_bon");
    lignes.push_back({{"id", valeurDe(*v, "id")},
                      {"numero", valeurDe(*v, "numero_bon")},
                      {"date", std::string(BON_DE_LIVRAISON_DU) + socle::formaterDate(texteDe(*v, "date_bon"))},
                      {"litres", formaterEntier(entierDe(*v, "litres_bon"))},
                      {"etape", etapeDuBon(*v)},
                      {"facture", factureDuBon(*v)}});
  }
  const std::int64_t nombre = static_cast<std::int64_t>(lignes.size());
  // The count and total are replaced by a full sentence when there are no trips.
  std::string titre =
      nombre == 0 ? std::string(AUCUN_VOYAGE)
                  : socle::pluriel(nombre, "voyage") + std::string(POINT_MEDIAN) + socle::formaterLitres(litres);
  return {{"titre", std::move(titre)}, {"lignes", std::move(lignes)}};
}

}  // namespace

Json ficheDeLaStationLivree(const Json& clients, std::string_view id) {
  const Json* trouvee = nullptr;
  for (const Json& s : valeurDe(clients, "stations")) {
    if (texteDe(s, "id") == id) trouvee = &s;
  }
  // An unknown id gives a JSON null instead of a card.
  if (!trouvee) return nullptr;
  const Json& s = *trouvee;
  const bool actif = marketeur::ouiDe(s, "actif");
  const bool aNous = marketeur::ouiDe(s, "a_nous");
  const Json& sien = valeurDe(s, "marketeur");
  // Any kind other than "industriel" gets the station badge.
  Json pastilles = Json::array({pastilleDesClients(texteDe(s, "genre") == "industriel" ? INDUSTRIEL : STATION, "at")});
  if (!actif) pastilles.push_back(pastilleDesClients(DESACTIVEE, "at"));
  std::string lead = marketeur::texteRogneDe(s, "localite");
  // The separator is added only between two parts: a station with a locality but no owner shows
  // the locality alone, and one without a locality starts directly with the owner.
  if (!lead.empty() && (aNous || sien.is_object())) lead += POINT_MEDIAN;
  if (aNous)
    lead += A_VOUS;
  else if (sien.is_object())
    lead += CLIENTE_DE;
  const ProprietaireDeStation proprietaire = proprietaireDeStation(s);
  const Json& destination = valeurDe(s, "destination");
  std::string laDestination = destination.is_object() ? std::string(texteDe(destination, "nom")) : std::string(AUCUNE);
  // The tariff is a separate field of the station, null when it has no destination, in which case
  // "Aucune" stands alone.
  if (const auto tarif = marketeur::entierOuNulDe(s, "tarif"))
    laDestination += std::string(POINT_MEDIAN) + socle::formaterParLitre(*tarif);
  // For one of the haulier's own stations the marketer is sent as null in both places, even if the
  // row has one. Otherwise the lead text ends with "cliente de " and the marketer travels beside
  // it as an object, not as part of the sentence.
  return {{"id", valeurDe(s, "id")},
          {"nom", valeurDe(s, "nom")},
          {"actif", actif},
          {"pastilles", std::move(pastilles)},
          {"lead", {{"texte", std::move(lead)}, {"marketeur", aNous ? Json() : sien}}},
          {"voyages", voyages(s)},
          {"fiche",
           {{"cliente", {{"aVous", aNous}, {"marketeur", aNous ? Json() : sien}}},
            {"proprietaire", {{"titre", proprietaire.titre}, {"detail", socle::enJson(proprietaire.detail)}}},
            {"destination", std::move(laDestination)}}}};
}

}  // namespace ambrelune::transport
