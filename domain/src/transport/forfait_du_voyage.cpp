/*
 * Values an allowance at three moments: for a destination, when a new trip copies it, and when one
 * trip of a run has to carry it. forfaitPropose chains the first steps: forfaitQuiSApplique picks
 * the row, etapesDuForfait its stages, and forfaitDeDestination adds them up. Once copied, a trip
 * is valued by totalDuForfait from its own columns, so later changes to the allowance do not reach
 * it, and forfaitsQuiComptent compares those values within each run.
 */
#include "transport/forfait_du_voyage.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/instants.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;

std::optional<std::string> texteOuNul(const Json& ligne, std::string_view colonne) {
  if (!renseigne(ligne, colonne)) return std::nullopt;
  return std::string(texteDe(ligne, colonne));
}

// Head first, then by creation instant, then by id.
struct OrdreDuTrajet {
  std::string tete;
  bool operator()(const Json* a, const Json* b) const {
    const auto cle = [this](const Json* v) {
      const std::string id(texteDe(*v, "id"));
      // false sorts before true, so the trip whose id is the run's key comes first; the id at the
      // end settles equal instants and makes the order independent of the input.
      return std::make_tuple(id != tete, socle::lireInstant(texteDe(*v, "cree_le")), id);
    };
    return cle(a) < cle(b);
  }
};

}  // namespace

ForfaitDeDestination forfaitDeDestination(const Json& forfait, const Json& etapes, std::int64_t prixLitre) {
  ForfaitDeDestination resultat;
  resultat.prixLitre = prixLitre;
  resultat.fraisRoute = forfait.is_null() ? 0 : entierDe(forfait, "frais_route");
  for (const Json& etape : etapes) {
    resultat.etapes.push_back({entierDe(etape, "rang"), std::string(texteDe(etape, "libelle")),
                               texteOuNul(etape, "lieu"), entierDe(etape, "litres"),
                               texteOuNul(etape, "station_carburant_id")});
    resultat.litres += resultat.etapes.back().litres;
  }
  // Stages of equal rang keep the order in which they were given.
  std::stable_sort(resultat.etapes.begin(), resultat.etapes.end(),
                   [](const EtapeDeForfait& a, const EtapeDeForfait& b) { return a.rang < b.rang; });
  resultat.carburant = socle::montantFrancs(resultat.litres, prixLitre);
  resultat.total = resultat.carburant + resultat.fraisRoute;
  return resultat;
}

Json enJson(const ForfaitDeDestination& forfait) {
  Json etapes = Json::array();
  for (const EtapeDeForfait& e : forfait.etapes) {
    Json etape = {
        {"rang", e.rang}, {"libelle", e.libelle}, {"lieu", e.lieu ? Json(*e.lieu) : Json()}, {"litres", e.litres}};
    // Unlike lieu, which is written as null, the station's key is left out when the stage has
    // none.
    if (e.station_carburant_id) etape["station_carburant_id"] = *e.station_carburant_id;
    etapes.push_back(std::move(etape));
  }
  return {{"litres", forfait.litres},    {"prixLitre", forfait.prixLitre}, {"fraisRoute", forfait.fraisRoute},
          {"etapes", std::move(etapes)}, {"carburant", forfait.carburant}, {"total", forfait.total}};
}

Json forfaitQuiSApplique(const Json& forfaits, const Json& reglages, std::string_view destinationId) {
  const bool unique = !reglages.is_null() && texteDe(reglages, "forfait_par") == "unique";
  for (const Json& f : forfaits) {
    // The first matching row wins; the single allowance is recognised by its empty destination_id.
    if (unique ? !renseigne(f, "destination_id") : texteDe(f, "destination_id") == destinationId) return f;
  }
  return nullptr;
}

Json etapesDuForfait(const Json& etapes, const Json& forfait) {
  Json siennes = Json::array();
  if (forfait.is_null()) return siennes;
  for (const Json& e : etapes) {
    if (texteDe(e, "forfait_id") == texteDe(forfait, "id")) siennes.push_back(e);
  }
  return siennes;
}

ForfaitPropose forfaitPropose(const Json& forfaits, const Json& etapes, const Json& reglages,
                              std::string_view destinationId) {
  const Json forfait = forfaitQuiSApplique(forfaits, reglages, destinationId);
  const Json rien = Json::object();
  // An empty object replaces a missing row, so that the reads below give 0 and "bons" instead of
  // working on null.
  const Json& f = forfait.is_null() ? rien : forfait;
  ForfaitPropose propose;
  propose.forfait = forfaitDeDestination(forfait, etapesDuForfait(etapes, forfait),
                                         reglages.is_null() ? 0 : entierDe(reglages, "prix_litre_bons_carburant"));
  propose.carburantEn = texteDe(f, "carburant_en") == "argent" ? "argent" : "bons";
  // Only vouchers and road expenses make the total: an allowance with a prime of 5000 and nothing
  // else is not regle.
  propose.regle = propose.forfait.total > 0;
  propose.unique = !forfait.is_null() && !renseigne(forfait, "destination_id");
  propose.prime = entierDe(f, "prime");
  propose.fraisMission = entierDe(f, "frais_mission");
  propose.fraisAu = !reglages.is_null() && texteDe(reglages, "frais_au") == "frais_reels" ? "frais_reels" : "forfait";
  return propose;
}

Json enJson(const ForfaitPropose& propose) {
  Json json = enJson(propose.forfait);
  json["carburantEn"] = propose.carburantEn;
  json["regle"] = propose.regle;
  json["unique"] = propose.unique;
  json["prime"] = propose.prime;
  json["fraisMission"] = propose.fraisMission;
  json["fraisAu"] = propose.fraisAu;
  return json;
}

bool forfaitCompte(const Json& voyage) {
  // A null flag counts as true, so it has to be told apart from false here.
  const Json& compte = socle::valeurDe(voyage, "forfait_compte");
  return compte.is_null() || socle::estVrai(compte);
}

std::int64_t totalDuForfait(const Json& voyage) {
  return socle::montantFrancs(entierDe(voyage, "forfait_litres"), entierDe(voyage, "forfait_prix_litre")) +
         entierDe(voyage, "forfait_frais_route");
}

std::set<std::string> forfaitsQuiComptent(const Json& voyages) {
  std::map<std::string, std::vector<const Json*>> trajets;
  for (const Json& voyage : voyages) {
    if (renseigne(voyage, "annule_le")) continue;
    // The head's own id is the key the other trips carry in trajet_id, so a head without trajet_id
    // still falls in the same group. Cancelled trips are already out, so a run with only cancelled
    // trips gives no id.
    const std::string_view cle = renseigne(voyage, "trajet_id") ? texteDe(voyage, "trajet_id") : texteDe(voyage, "id");
    trajets[std::string(cle)].push_back(&voyage);
  }
  std::set<std::string> comptent;
  for (auto& [tete, trajet] : trajets) {
    std::sort(trajet.begin(), trajet.end(), OrdreDuTrajet{tete});
    const Json* porteur = trajet.front();
    std::int64_t plusHaut = totalDuForfait(*porteur);
    for (const Json* voyage : trajet) {
      const std::int64_t total = totalDuForfait(*voyage);
      // With totals of 50000, 80000 and 80000 in walking order, the second trip carries the
      // allowance; when all are equal, the first one does.
      if (total > plusHaut) {
        porteur = voyage;
        plusHaut = total;
      }
    }
    comptent.emplace(texteDe(*porteur, "id"));
  }
  return comptent;
}

}  // namespace ambrelune::transport
