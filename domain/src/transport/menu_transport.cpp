/*
 * Reduces the haulier's trips to what the menu and the alerts need, then builds the day's alerts.
 * The trips go through voyagesDesAlertes first; its short rows are what alertesTransportDuJour
 * expects beside the settings, trucks, papers and drivers. The alerts are computed once and the
 * list is worded from that same result, so both halves of the answer speak of the same alerts.
 */
#include "transport/menu_transport.h"

#include <cstdint>

#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/alertes_transport.h"
#include "transport/etape_voyage.h"
#include "transport/papiers_camion.h"

namespace ambrelune::transport {

Json compteursDesVoyages(const Json& voyages) {
  std::int64_t enCours = 0;
  std::int64_t aFacturer = 0;
  for (const Json& voyage : voyages) {
    // The two tests are independent: a trip that meets both counts in both.
    if (voyageEnCours(voyage)) ++enCours;
    if (marketeur::ouiDe(voyage, "facturable")) ++aFacturer;
  }
  return {{"enCours", enCours}, {"aFacturer", aFacturer}};
}

Json voyagesDesAlertes(const Json& voyages) {
  Json attendus = Json::array();
  for (const Json& voyage : voyages) {
    if (etapeVoyage(voyage) != EtapeVoyage::retour_attendu) continue;
    Json ligne = Json::object();
    for (const char* colonne : {"id", "numero_bon", "date_bon", "charge_litres", "charge_le", "depote_litres", "depote_le",
                                "bon_signe", "retour_remis_le", "annule_le"}) {
      ligne[colonne] = socle::valeurDe(voyage, colonne);
    }
    const Json& facture = socle::valeurDe(voyage, "facture");
    // The invoice is flattened to its number, whereas the marketer stays an object holding its
    // name alone.
    ligne["facture"] = facture.is_object() ? socle::valeurDe(facture, "numero") : Json(nullptr);
    const Json& sonMarketeur = socle::valeurDe(voyage, "marketeur");
    ligne["marketeur"] = sonMarketeur.is_object() ? Json{{"nom", socle::valeurDe(sonMarketeur, "nom")}} : Json(nullptr);
    attendus.push_back(std::move(ligne));
  }
  return attendus;
}

Json alertesTransportDuJour(const Json& reglages, const Json& camions, const Json& papiers, const Json& chauffeurs,
                            const Json& voyages, std::string_view aujourdhui) {
  // This test must come before `reglages.at(0)` below, which throws on an empty array.
  if (reglages.empty()) return nullptr;
  const Json vus = camionsVus(camions, papiers);
  Json courants = Json::array();
  for (const Json& camion : vus) {
    // The papers leave their trucks for one flat array, the shape alertesTransport is given.
    for (const Json& papier : socle::valeurDe(camion, "papiers")) courants.push_back(papier);
  }
  Json alertes = Json::array();
  for (const AlerteTransport& alerte : alertesTransport({{"aujourdhui", aujourdhui},
                                                         {"seuils", reglages.at(0)},
                                                         {"camions", camions},
                                                         {"papiers", std::move(courants)},
                                                         {"chauffeurs", chauffeurs},
                                                         {"voyages", voyages}})) {
    alertes.push_back(enJson(alerte));
  }
  // The list has to be worded before `alertes` is moved into the answer, since the move empties
  // it.
  Json liste = alertesDeLaListe(alertes, {{"camions", camions}, {"voyages", voyages}});
  return {{"alertes", std::move(alertes)}, {"liste", std::move(liste)}};
}

}  // namespace ambrelune::transport
