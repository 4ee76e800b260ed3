/*
 * Joins each sommier row with its movements and its reception. The receptions are indexed by id
 * and the notes and corrections handed to one MouvementsDesSommiers, then a single pass copies
 * each row and adds the computed columns to the copy, so the rows received stay untouched.
 */
#include "marketeur/receptions/sommiers_vus.h"

#include <map>
#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/receptions/solde_sommier.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

Json sommiersVus(const Json& sommiers, const Json& receptions, const Json& bons, const Json& corrections) {
  std::map<std::string, const Json*, std::less<>> receptionsParId;
  // The map only points into `receptions`, and emplace keeps the first row when an id comes twice.
  for (const Json& reception : receptions) receptionsParId.emplace(texteDe(reception, "id"), &reception);
  const MouvementsDesSommiers mouvements(bons, corrections);
  Json vus = Json::array();
  for (const Json& sommier : sommiers) {
    const std::string_view id = texteDe(sommier, "id");
    const ReserveEtEnleve retraits = mouvements.retraits(id);
    const auto reception = receptionsParId.find(texteDe(sommier, "reception_id"));
    const bool recue = reception != receptionsParId.end();
    Json vu = sommier;
    vu["solde"] = mouvements.solde(sommier);
    vu["pris"] = retraits.pris();
    vu["reserve"] = retraits.reserve;
    vu["enleve"] = retraits.enleve;
    vu["corrige"] = mouvements.corriges(id);
    vu["bateau"] = recue ? std::string(texteDe(*reception->second, "bateau")) : std::string();
    vu["arrivee_le"] = recue ? socle::valeurDe(*reception->second, "arrivee_le") : Json(nullptr);
    vus.push_back(std::move(vu));
  }
  return vus;
}

}  // namespace ambrelune::marketeur
