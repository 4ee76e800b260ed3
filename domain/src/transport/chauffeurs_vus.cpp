/*
 * Builds the driver views by grouping trips, settlements and settlement lines by id, then handing
 * each driver his share and deriving pay, statement, current and next trip, and licence state from
 * it. `chauffeursVus` leads this work. It expects the pay rows already made by
 * `paieParDestination` and filters them through `paieDuMode` by the driver's pay mode.
 * `phraseARegler` works afterwards on a finished view, reading back the statement stored in it.
 */
#include "transport/chauffeurs_vus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/ordre_francais.h"
#include "socle/valeurs.h"
#include "transport/decompte_chauffeur.h"
#include "transport/etape_voyage.h"
#include "transport/frais_de_voyage.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::renseigne;
using marketeur::texteDe;
using socle::valeurDe;

constexpr std::string_view TOUS_LES_VOYAGES = "Tous les voyages";
constexpr std::string_view EXPIRE_DEPUIS = "Expiré depuis ";
constexpr std::string_view EXPIRE_AUJOURDHUI = "Expire aujourd'hui";
constexpr std::string_view EXPIRE_DANS = "Expire dans ";
constexpr std::string_view VALABLE = "Valable";
constexpr std::string_view UN_JOUR = "jour";
constexpr std::string_view A_SON_RETOUR = ", à son retour";

// What the pay and the driver screens read of a trip as the lists see it: the drivers' copies hold only this
// (every trip is held once per statement line besides).
constexpr std::string_view LU_PAR_LA_PAIE[] = {
    "id", "numero_bon", "date_bon", "destination_id", "station_id", "trajet_id", "cree_le", "charge_litres",
    "charge_le", "depote_litres", "depote_le", "contre_plein_litres", "contre_plein_regle_sur_place", "bon_signe",
    "retour_remis_le", "annule_le", "forfait_litres", "forfait_prix_litre", "forfait_frais_route", "carburant_en",
    "prime", "frais_mission", "frais_au", "avance", "frais_reels", "etape", "forfait_compte", "destination", "station"};

// A null `destination` marks the single allowance that holds for all trips: the id stays null and
// the fixed label replaces the name.
Json ligneDePaie(const Json& destination, const Json& forfait) {
  return {{"destination_id", destination.is_null() ? Json() : valeurDe(destination, "id")},
          {"destination", destination.is_null() ? Json(TOUS_LES_VOYAGES) : valeurDe(destination, "nom")},
          {"prime", entierDe(forfait, "prime")},
          {"frais_mission", entierDe(forfait, "frais_mission")}};
}

// The trip as the pay reads it, with its settlement lines (each with its settlement's day).
Json voyageDuChauffeur(const Json& vu, Json reglements) {
  Json voyage = Json::object();
  for (const std::string_view cle : LU_PAR_LA_PAIE) voyage[std::string(cle)] = valeurDe(vu, cle);
  const Json& marketeur = valeurDe(vu, "marketeur");
  // A trip without a marketer object gets a shortage price of 0, so the column is there for the
  // pay to read.
  voyage["prix_contre_plein"] = marketeur.is_object() ? entierDe(marketeur, "prix_contre_plein") : 0;
  voyage["reglements"] = std::move(reglements);
  return voyage;
}

// The trips not cancelled of each driver, in the order given.
std::map<std::string, Json, std::less<>> voyagesParChauffeur(const RangeesDesChauffeurs& r) {
  // Settlement days by settlement id, needed because a line names its settlement but the day is
  // read from the settlement row.
  std::map<std::string, std::string, std::less<>> jourDuReglement;
  for (const Json& reglement : r.reglements) {
    jourDuReglement.emplace(texteDe(reglement, "id"), texteDe(reglement, "date_reglement"));
  }
  std::map<std::string, Json, std::less<>> lignesParVoyage;
  for (const Json& ligne : r.lignes) {
    const auto jour = jourDuReglement.find(texteDe(ligne, "reglement_id"));
    // A line whose settlement is not among the rows given is dropped, so it does not count as
    // settled on the trip.
    if (jour == jourDuReglement.end()) continue;
    Json& siennes = lignesParVoyage[std::string(texteDe(ligne, "voyage_id"))];
    if (siennes.is_null()) siennes = Json::array();
    siennes.push_back({{"reglement_id", valeurDe(ligne, "reglement_id")},
                       {"date_reglement", jour->second},
                       {"du", entierDe(ligne, "du")},
                       {"frais_reels", entierDe(ligne, "frais_reels")},
                       {"retenu", entierDe(ligne, "retenu")},
                       {"retenu_litres", entierDe(ligne, "retenu_litres")}});
  }
  std::map<std::string, Json, std::less<>> parChauffeur;
  for (const Json& vu : r.voyages) {
    if (!renseigne(vu, "chauffeur_id") || etapeVoyage(vu) == EtapeVoyage::annule) continue;
    Json& siens = parChauffeur[std::string(texteDe(vu, "chauffeur_id"))];
    if (siens.is_null()) siens = Json::array();
    // `extract` takes the lines out of the map so they can be moved rather than copied. It relies
    // on trip ids being unique: a second trip with the same id would get an empty list.
    auto lignes = lignesParVoyage.extract(std::string(texteDe(vu, "id")));
    siens.push_back(voyageDuChauffeur(vu, lignes.empty() ? Json::array() : std::move(lignes.mapped())));
  }
  return parChauffeur;
}

std::map<std::string, Json, std::less<>> reglementsParChauffeur(const Json& reglements) {
  std::map<std::string, Json, std::less<>> parChauffeur;
  for (const Json& reglement : reglements) {
    Json& siens = parChauffeur[std::string(texteDe(reglement, "chauffeur_id"))];
    if (siens.is_null()) siens = Json::array();
    siens.push_back(reglement);
  }
  return parChauffeur;
}

// The trip on the road, and the trip not loaded yet of the earliest note day.
std::pair<Json, Json> enRouteEtProchain(const Json& voyages) {
  const Json* enRoute = nullptr;
  const Json* prochain = nullptr;
  // Orders trips by note day, then by note number when the days are equal.
  const auto cle = [](const Json* v) { return std::make_pair(texteDe(*v, "date_bon"), texteDe(*v, "numero_bon")); };
  for (const Json& voyage : voyages) {
    const EtapeVoyage etape = etapeVoyage(voyage);
    // The two searches run in opposite directions: the latest note wins on the road, the earliest
    // among trips still to load. With notes of 3 and 5 March, the 5th is kept if both are on the
    // road, the 3rd if both wait to load. On a full tie the first one met stays.
    if (etape == EtapeVoyage::en_route && (!enRoute || cle(enRoute) < cle(&voyage))) enRoute = &voyage;
    if (etape == EtapeVoyage::a_charger && (!prochain || cle(&voyage) < cle(prochain))) prochain = &voyage;
  }
  return {enRoute ? *enRoute : Json(), prochain ? *prochain : Json()};
}

// Falls back to the default both when there is no settings row and when its column is empty.
std::int64_t delaiAlerte(const Json& reglages) {
  if (!reglages.is_array() || reglages.empty()) return ALERTE_PAPIER_JOURS;
  return marketeur::entierOuNulDe(reglages.front(), "alerte_papier_jours").value_or(ALERTE_PAPIER_JOURS);
}

}  // namespace

Json paieParDestination(const Json& forfaits, const Json& reglages, const Json& destinations) {
  Json paie = Json::array();
  const bool unique = reglages.is_array() && !reglages.empty() &&
                      texteDe(reglages.front(), "forfait_par") == FORFAIT_UNIQUE;
  std::map<std::string, const Json*, std::less<>> parDestination;
  for (const Json& forfait : forfaits) {
    if (!renseigne(forfait, "destination_id")) {
      // An allowance without destination counts in single mode and is ignored otherwise, so
      // leftovers of one mode do not mix into the other.
      if (unique) paie.push_back(ligneDePaie(Json(), forfait));
    } else {
      // When two allowances name the same destination, the first one is kept.
      parDestination.emplace(texteDe(forfait, "destination_id"), &forfait);
    }
  }
  if (unique) return paie;
  // Walking the destinations rather than the allowances gives the grid order and leaves out
  // allowances whose destination is gone.
  for (const Json& destination : destinations) {
    const auto forfait = parDestination.find(texteDe(destination, "id"));
    if (forfait != parDestination.end()) paie.push_back(ligneDePaie(destination, *forfait->second));
  }
  return paie;
}

Json paieDuMode(const Json& paie, std::string_view modePaie) {
  Json lignes = Json::array();
  if (modePaie != "prime" && modePaie != "salaire") return lignes;
  const std::string_view colonne = modePaie == "prime" ? "prime" : "frais_mission";
  for (const Json& ligne : paie) {
    const std::int64_t montant = entierDe(ligne, colonne);
    if (montant > 0) {
      lignes.push_back({{"destination_id", valeurDe(ligne, "destination_id")},
                        {"destination", valeurDe(ligne, "destination")},
                        {"montant", montant}});
    }
  }
  // Amounts go down, names go up: Labé 50000, Kankan 75000 and Boké 50000 come out as Kankan,
  // Boké, Labé. The comparison relies on `montant` being set on the rows built above.
  std::stable_sort(lignes.begin(), lignes.end(), [](const Json& a, const Json& b) {
    if (a["montant"] != b["montant"]) return a["montant"].get<std::int64_t>() > b["montant"].get<std::int64_t>();
    return socle::comparerEnFrancais(texteDe(a, "destination"), texteDe(b, "destination")) < 0;
  });
  return lignes;
}

// Any mode other than "salaire" takes the bonus wording. With an unknown or empty mode
// `paieDuMode` returns nothing, so the sentence ends without amounts.
Json phraseDeLaPaie(const Json& paie, std::string_view modePaie) {
  const bool salaire = modePaie == "salaire";
  std::string fin = salaire ? ", par destination ou les mêmes pour tous les voyages"
                            : ", par destination ou la même pour tous les voyages";
  std::string montants;
  for (const Json& ligne : paieDuMode(paie, modePaie)) {
    montants += (montants.empty() ? " : " : " · ") + std::string(texteDe(ligne, "destination")) + " " +
                socle::formaterEntier(entierDe(ligne, "montant"));
  }
  return {{"debut", salaire ? "Les frais de mission se règlent dans les " : "La prime se règle dans les "},
          {"lien", "frais de voyage"},
          {"fin", fin + montants + "."}};
}

Json pastilleEcheance(const Echeance& echeance) {
  switch (echeance.etat) {
    case EtatEcheance::expire:
      // `jours` is negative once the day has passed, hence the sign change: -3 reads as 3 days.
      return {{"texte", std::string(EXPIRE_DEPUIS) + socle::pluriel(-echeance.jours, UN_JOUR)}, {"ton", "er"}};
    case EtatEcheance::bientot:
      return {{"texte", echeance.jours == 0 ? std::string(EXPIRE_AUJOURDHUI)
                                            : std::string(EXPIRE_DANS) + socle::pluriel(echeance.jours, UN_JOUR)},
              {"ton", "al"}};
    case EtatEcheance::valable:
      break;
  }
  return {{"texte", VALABLE}, {"ton", "ok"}};
}

Json chauffeursVus(const RangeesDesChauffeurs& r, std::string_view aujourdhui) {
  const std::int64_t delai = delaiAlerte(r.reglages);
  std::map<std::string, Json, std::less<>> voyages = voyagesParChauffeur(r);
  std::map<std::string, Json, std::less<>> reglements = reglementsParChauffeur(r.reglements);
  // Holds pointers into `r.camions`, so a truck is copied only into the views of drivers who use
  // it.
  std::map<std::string, const Json*, std::less<>> camions;
  for (const Json& camion : r.camions) camions.emplace(texteDe(camion, "id"), &camion);
  Json vus = Json::array();
  for (const Json& chauffeur : r.chauffeurs) {
    const std::string_view id = texteDe(chauffeur, "id");
    Json vu = chauffeur;
    const auto camion = camions.find(texteDe(chauffeur, "camion_habituel_id"));
    vu["camion"] = camion == camions.end() ? Json() : *camion->second;
    // Each driver's trips leave the map for good, which avoids copying them but supposes that a
    // driver id appears once in `r.chauffeurs`.
    auto siens = voyages.extract(std::string(id));
    Json sesVoyages = siens.empty() ? Json::array() : std::move(siens.mapped());
    auto sesReglements = reglements.extract(std::string(id));
    const Json ordre = reglementsDansLOrdre(sesReglements.empty() ? Json::array() : sesReglements.mapped());
    vu["paie"] = paieDuMode(r.paie, texteDe(chauffeur, "mode_paie"));
    // The statement, and the two trips picked below, read `sesVoyages`, so it must not be moved
    // into the view until they are done.
    vu["decompte"] = decompteChauffeur(sesVoyages, chauffeur, aujourdhui, ordre);
    auto [enRoute, prochain] = enRouteEtProchain(sesVoyages);
    vu["enRoute"] = std::move(enRoute);
    vu["prochain"] = std::move(prochain);
    const auto echeance = etatEcheance(texteDe(chauffeur, "permis_valable_jusquau"), aujourdhui, delai);
    Json etat;
    if (echeance) {
      etat = enJson(*echeance);
      // Adds the pill's text and tone to the state and day count already there. Without a readable
      // due state, `etat` stays null and is stored as such.
      etat.update(pastilleEcheance(*echeance));
    }
    vu["echeancePermis"] = std::move(etat);
    vu["voyages"] = std::move(sesVoyages);
    vus.push_back(std::move(vu));
  }
  // The delay is returned with the views so that the reader has the same threshold as the one the
  // licence states were computed with.
  return {{"chauffeurs", std::move(vus)}, {"delaiAlerteJours", delai}};
}

std::string salaireDe(std::string_view mois) {
  // The month is completed to its first day because `nomDuMois` is given a full date: "2025-10"
  // becomes "2025-10-01".
  return "salaire de " + socle::nomDuMois(std::string(mois) + "-01");
}

// Trips to settle come first: the salary is named only when `aRegler` is empty or not an array, so
// a driver with both sees just his trips in the phrase.
std::string phraseARegler(const Json& chauffeur) {
  const Json& decompte = valeurDe(chauffeur, "decompte");
  const Json& aRegler = valeurDe(decompte, "aRegler");
  if (aRegler.is_array() && !aRegler.empty()) {
    std::vector<std::string> numeros;
    for (const Json& ligne : aRegler) numeros.emplace_back(texteDe(valeurDe(ligne, "voyage"), "numero_bon"));
    // The numbers are sorted as text, which follows number order as long as they share a prefix
    // and a fixed width: KVR/26/036 comes before KVR/26/038.
    std::sort(numeros.begin(), numeros.end());
    const std::string quoi = texteDe(chauffeur, "mode_paie") == "salaire" ? "frais de mission" : "prime";
    // One note takes " du ", several take " des " before the list.
    return quoi + (numeros.size() == 1 ? " du " : " des ") + socle::enumeration(numeros) + std::string(A_SON_RETOUR);
  }
  const Json& salaire = valeurDe(decompte, "salaire");
  if (salaire.is_object()) {
    return salaireDe(texteDe(salaire, "mois")) + " au " + socle::formaterJourEtMois(texteDe(salaire, "le"));
  }
  return std::string(RIEN_A_REGLER);
}

}  // namespace ambrelune::transport
