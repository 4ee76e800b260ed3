/*
 * Runs the rows through the same joins as the list, donneesDesVoyagesVus then voyagesVus, and
 * picks one trip by its id. When that trip has an invoice, facturesVues is run on this invoice
 * alone and the aRecevoir of its calculation is taken.
 */
#include "transport/fiche_du_voyage.h"

#include <utility>

#include "socle/lire_ligne.h"
#include "transport/voyages_vus.h"

namespace ambrelune::transport {

using marketeur::texteDe;

Json ficheDuVoyage(RangeesDesVoyages rangees, Json etapes, std::string_view aujourdhui, std::string_view id) {
  Json donnees = donneesDesVoyagesVus(std::move(rangees), aujourdhui);
  donnees["etapes"] = std::move(etapes);
  Json vus = voyagesVus(donnees);
  Json voyage = nullptr;
  for (const Json& vu : vus) {
    if (texteDe(vu, "id") == id) voyage = vu;
  }
  Json aRecevoir = nullptr;
  if (!voyage.is_null() && voyage.at("facture").is_object()) {
    const std::string_view factureId = texteDe(voyage.at("facture"), "id");
    // Only the trip's own invoice is kept, yet all the joined trips go with it; they can be moved
    // because the chosen one is already copied.
    Json factures = Json::array();
    for (const Json& f : donnees.at("factures")) {
      if (texteDe(f, "id") == factureId) factures.push_back(f);
    }
    const Json vues = facturesVues({{"factures", std::move(factures)},
                                    {"lignes", donnees.at("lignes")},
                                    {"reglements", donnees.at("reglements")},
                                    {"voyages", std::move(vus)},
                                    {"reglages", donnees.at("reglages")},
                                    {"marketeurs", donnees.at("marketeurs")}});
    if (!vues.empty()) aRecevoir = vues.front().at("calcul").at("aRecevoir");
  }
  return {{"voyage", std::move(voyage)}, {"aRecevoir", std::move(aRecevoir)}};
}

}  // namespace ambrelune::transport
