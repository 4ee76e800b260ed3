#include "transport/menu_transport.h"

#include <cstdint>

#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"

namespace ambrelune::transport {

Json compteursDesVoyages(const Json& voyages) {
  std::int64_t enCours = 0;
  std::int64_t aFacturer = 0;
  for (const Json& voyage : voyages) {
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
    ligne["facture"] = facture.is_object() ? socle::valeurDe(facture, "numero") : Json(nullptr);
    const Json& sonMarketeur = socle::valeurDe(voyage, "marketeur");
    ligne["marketeur"] = sonMarketeur.is_object() ? Json{{"nom", socle::valeurDe(sonMarketeur, "nom")}} : Json(nullptr);
    attendus.push_back(std::move(ligne));
  }
  return attendus;
}

}  // namespace ambrelune::transport
