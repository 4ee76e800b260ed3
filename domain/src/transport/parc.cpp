/*
 * Builds one sheet per truck by joining the fleet's rows: papers, usual driver, trips, oil change
 * and tank. Trips, compartments and their lines are first grouped by truck id, then each group is
 * moved into its truck's sheet, so the rows are walked once and not once per truck. The sheets are
 * finally sorted by urgency and plate. `parcSansVoyages` works on that finished answer and makes a
 * lighter copy of it.
 */
#include "transport/parc.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/chauffeurs_vus.h"
#include "transport/citerne.h"
#include "transport/etape_voyage.h"
#include "transport/flotte.h"
#include "transport/papiers_camion.h"
#include "transport/reste_des_voyages.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierOuNulDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

using ParCamion = std::map<std::string, Json, std::less<>>;

// The rows of each truck, in the order given.
ParCamion lignesParCamion(const Json& lignes) {
  ParCamion siennes;
  for (const Json& ligne : lignes) {
    Json& liste = siennes[std::string(texteDe(ligne, "camion_id"))];
    if (liste.is_null()) liste = Json::array();
    liste.push_back(ligne);
  }
  return siennes;
}

// What the truck screens read of a trip as the list reads it: the fleet holds every trip once, so only this.
constexpr std::string_view LU_PAR_LE_PARC[] = {
    "id", "numero_bon", "date_bon", "camion_id", "litres_bon", "tarif_destination", "forfait_compte", "frais_au",
    "frais_reels", "avance", "forfait_litres", "forfait_prix_litre", "forfait_frais_route", "prime", "frais_mission",
    "charge_litres", "depote_litres", "annule_le", "etape", "retourEnRetard"};

// The named columns of a joined row, or null.
Json colonnesDe(const Json& ligne, std::initializer_list<std::string_view> colonnes) {
  // A join that found nothing stays null, so a screen can tell it from a row whose columns are
  // empty.
  if (!ligne.is_object()) return Json();
  Json gardees = Json::object();
  for (const std::string_view colonne : colonnes) gardees[std::string(colonne)] = valeurDe(ligne, colonne);
  return gardees;
}

Json voyageDuParc(const Json& vu) {
  // The stage and the remainder are later computed from this reduced copy, not from the full trip.
  // A column that `etapeVoyage` or `resteDuVoyage` comes to need must therefore be added to
  // LU_PAR_LE_PARC, or it would read as missing.
  Json voyage = Json::object();
  for (const std::string_view colonne : LU_PAR_LE_PARC) voyage[std::string(colonne)] = valeurDe(vu, colonne);
  voyage["station"] = colonnesDe(valeurDe(vu, "station"), {"nom", "localite"});
  voyage["destination"] = colonnesDe(valeurDe(vu, "destination"), {"nom"});
  voyage["chauffeur"] = colonnesDe(valeurDe(vu, "chauffeur"), {"id", "nom"});
  return voyage;
}

// The trips not cancelled of each truck, in the order given.
ParCamion voyagesParCamion(const Json& voyages) {
  ParCamion siens;
  for (const Json& voyage : voyages) {
    // Cancelled trips are dropped here, before any sum, so they count neither in the remainders
    // nor in the lists of a sheet; a trip with no truck has no sheet to go to.
    if (!renseigne(voyage, "camion_id") || etapeVoyage(voyage) == EtapeVoyage::annule) continue;
    Json& liste = siens[std::string(texteDe(voyage, "camion_id"))];
    if (liste.is_null()) liste = Json::array();
    liste.push_back(voyageDuParc(voyage));
  }
  return siens;
}

Json sortirDuCamion(ParCamion& lignes, std::string_view id) {
  // Takes the group out of the map instead of copying it, so a second call for the same truck
  // would answer an empty list.
  auto siennes = lignes.extract(std::string(id));
  return siennes.empty() ? Json::array() : std::move(siennes.mapped());
}

std::int64_t reglageDuParc(const Json& reglages, std::string_view colonne, std::int64_t defaut) {
  // Only the first settings row is read; without one, or with the column null, the default
  // applies.
  if (!reglages.is_array() || reglages.empty()) return defaut;
  return entierOuNulDe(reglages.front(), colonne).value_or(defaut);
}

// What the trips leave, the unloaded ones and the others apart; the first on the road and the next to load.
void ajouterLesVoyages(Json& fiche, Json voyages) {
  // These point into `voyages`, so both trips are copied into the sheet before the list is moved
  // at the end.
  const Json* enRoute = nullptr;
  const Json* prochain = nullptr;
  std::int64_t reste = 0;
  std::int64_t fait = 0;
  Json prevus = Json::array();
  for (const Json& voyage : voyages) {
    const EtapeVoyage etape = etapeVoyage(voyage);
    if (etape == EtapeVoyage::en_route && !enRoute) enRoute = &voyage;
    // The strict comparison keeps the first trip given when two share a day; dates written
    // yyyy-mm-dd sort correctly as text.
    if (etape == EtapeVoyage::a_charger && (!prochain || texteDe(voyage, "date_bon") < texteDe(*prochain, "date_bon"))) {
      prochain = &voyage;
    }
    const std::int64_t leReste = resteDuVoyage(voyage);
    reste += leReste;
    // The split rests on the unloaded litres, not on the stage, so a trip on the road is still in
    // the planned part. With 300 left on an unloaded trip and 200 on one to load, `reste` is 500,
    // `resteFait` 300 and `restePrevu` 200 with one trip listed. A trip not unloaded is listed
    // even when its remainder is 0.
    if (renseigne(voyage, "depote_litres")) {
      fait += leReste;
    } else {
      prevus.push_back(voyage);
    }
  }
  fiche["enRoute"] = enRoute ? *enRoute : Json();
  fiche["prochain"] = prochain ? *prochain : Json();
  fiche["reste"] = reste;
  fiche["resteFait"] = fait;
  fiche["restePrevu"] = {{"montant", reste - fait}, {"voyages", std::move(prevus)}};
  fiche["voyages"] = std::move(voyages);
}

Json baremageValableJusquau(const Json& papiers) {
  // The first match wins, so the answer depends on the order of the papers; the caller passes the
  // current ones, which leaves out a renewed certificate.
  for (const Json& papier : papiers) {
    if (texteDe(papier, "genre") == "baremage") return valeurDe(papier, "valable_jusquau");
  }
  return Json();
}

// Papers to settle first, then an oil change due, then the others.
int groupeDuParc(const Json& fiche) {
  // Reads `aRegler` and `vidange` from the sheet, so both must be filled in before this is called.
  // A truck with an expired paper and an oil change due is in group 0, not 1.
  if (fiche["aRegler"].get<std::int64_t>() > 0) return 0;
  const Json& vidange = fiche["vidange"];
  return vidange.is_object() && vidange["etat"] != "ok" ? 1 : 2;
}

}  // namespace

Json parc(const RangeesDuParc& r, std::string_view aujourdhui) {
  const std::int64_t delai = reglageDuParc(r.reglages, "alerte_papier_jours", ALERTE_PAPIER_JOURS);
  const std::int64_t seuil = reglageDuParc(r.reglages, "alerte_vidange_km", ALERTE_VIDANGE_KM);
  std::map<std::string, const Json*, std::less<>> chauffeurs;
  for (const Json& chauffeur : r.chauffeurs) chauffeurs.emplace(texteDe(chauffeur, "id"), &chauffeur);
  ParCamion voyages = voyagesParCamion(r.voyages);
  ParCamion compartiments = lignesParCamion(r.compartiments);
  ParCamion lignes = lignesParCamion(r.lignes);

  std::vector<std::pair<int, Json>> fiches;
  fiches.reserve(r.camions.size());
  for (const Json& camion : camionsVus(r.camions, r.papiers)) {
    // A view into `camion`, which outlives the loop body; taken from `fiche` it would be tied to a
    // sheet that is moved away at the end.
    const std::string_view id = texteDe(camion, "id");
    Json fiche = camion;
    const auto chauffeur = chauffeurs.find(texteDe(camion, "chauffeur_habituel_id"));
    // A truck with no usual driver, or one not among the rows given, gets null.
    fiche["chauffeur"] = chauffeur == chauffeurs.end() ? Json() : *chauffeur->second;
    ajouterLesVoyages(fiche, sortirDuCamion(voyages, id));
    const Json& papiers = valeurDe(camion, "papiers");
    fiche["suivis"] = enJson(papiersSuivis(papiers, aujourdhui, delai));
    fiche["aRegler"] = papiersAReglerDuCamion(papiers, aujourdhui, delai);
    fiche["vidange"] = enJson(vidangeDuCamion(camion, seuil));
    fiche["citerne"] = enJson(citerneDuCamion(sortirDuCamion(compartiments, id), sortirDuCamion(lignes, id)));
    fiche["baremageValableJusquau"] = baremageValableJusquau(papiers);
    // Computed once the sheet is complete and kept beside it, so the sort does not work it out
    // again at each comparison.
    const int sonGroupe = groupeDuParc(fiche);
    fiches.emplace_back(sonGroupe, std::move(fiche));
  }
  // Group first, then plate as plain text: a truck in group 0 comes before one in group 1 whatever
  // their plates.
  std::stable_sort(fiches.begin(), fiches.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return texteDe(a.second, "immatriculation") < texteDe(b.second, "immatriculation");
  });
  Json camions = Json::array();
  for (auto& [_, fiche] : fiches) camions.push_back(std::move(fiche));
  return {{"camions", std::move(camions)},
          {"pret", r.reglages.is_array() && !r.reglages.empty()},
          {"delaiAlerteJours", delai},
          {"seuilVidangeKm", seuil}};
}

Json parcSansVoyages(const Json& leParc) {
  Json camions = Json::array();
  for (const Json& fiche : valeurDe(leParc, "camions")) {
    Json sansVoyages = Json::object();
    // Leaves out the top-level `voyages` alone: `enRoute`, `prochain` and the trips inside
    // `restePrevu` are still in the copy. The original answer is left as it was.
    for (const auto& [cle, valeur] : fiche.items()) {
      if (cle != "voyages") sansVoyages[cle] = valeur;
    }
    camions.push_back(std::move(sansVoyages));
  }
  return {{"camions", std::move(camions)},
          {"pret", valeurDe(leParc, "pret")},
          {"delaiAlerteJours", valeurDe(leParc, "delaiAlerteJours")},
          {"seuilVidangeKm", valeurDe(leParc, "seuilVidangeKm")}};
}

}  // namespace ambrelune::transport
