/*
 * Builds and orders the travel-costs table, and adds up what trips have been granted.
 * ligneDeForfait makes a row through forfaitDeDestination; ordreDesForfaits and forfaitLePlusEleve
 * then work on rows already in JSON and rank them by forfait.total. forfaitsRemis works on trips
 * instead, using the copy each one holds and not the table.
 */
#include "transport/frais_de_voyage.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "socle/argent.h"
#include "socle/ordre_francais.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

namespace {

std::int64_t totalDe(const Json& ligne) {
  // A row without a usable total counts as 0, so it cannot be the highest.
  const auto total = socle::entierSur(socle::valeurDe(socle::valeurDe(ligne, "forfait"), "total"));
  return total.value_or(0);
}

}  // namespace

LigneDeForfait ligneDeForfait(std::string destinationId, const Json& forfait, const Json& etapes,
                              std::int64_t prixLitre) {
  ForfaitDeDestination f = forfaitDeDestination(forfait, etapes, prixLitre);
  const bool pasRegle = f.total == 0;
  return {std::move(destinationId), std::move(f), pasRegle};
}

Json enJson(const LigneDeForfait& ligne) {
  return {{"destinationId", ligne.destinationId}, {"forfait", enJson(ligne.forfait)}, {"pasRegle", ligne.pasRegle}};
}

Json ordreDesForfaits(const Json& lignes) {
  std::vector<Json> triees(lignes.begin(), lignes.end());
  socle::trierEnFrancais(triees, [](const Json& l) {
    const Json& nom = socle::valeurDe(l, "nom");
    return nom.is_string() ? nom.get<std::string>() : std::string();
  });
  // Sorting by name first and then stably by total leaves equal totals in name order; swapping the
  // two passes would lose the ranking by total.
  std::stable_sort(triees.begin(), triees.end(), [](const Json& a, const Json& b) { return totalDe(a) > totalDe(b); });
  return Json(triees);
}

Json forfaitLePlusEleve(const Json& lignes) {
  const Json* plusEleve = nullptr;
  for (const Json& ligne : lignes) {
    if (totalDe(ligne) > 0 && (!plusEleve || totalDe(ligne) > totalDe(*plusEleve))) plusEleve = &ligne;
  }
  return plusEleve ? *plusEleve : Json();
}

std::int64_t valeurDeLEtape(std::int64_t litres, std::int64_t prixLitre) {
  return socle::montantFrancs(litres, prixLitre);
}

std::int64_t forfaitsRemis(const Json& voyages) {
  std::int64_t somme = 0;
  for (const Json& voyage : voyages) {
    // Reads the flag stored on each trip; the run's carrier is not worked out again here as
    // forfaitsQuiComptent does.
    if (!socle::estEnCours(voyage) || !forfaitCompte(voyage)) continue;
    somme += totalDuForfait(voyage);
  }
  return somme;
}

Json destinationsAAjouter(const Json& destinations, const Json& marketeurs, const Json& stations, const Json& cles) {
  using marketeur::texteDe;
  std::set<std::string, std::less<>> depots;
  for (const Json& m : marketeurs) depots.emplace(texteDe(m, "depot_id"));
  std::set<std::string, std::less<>> deStations;
  for (const Json& s : stations) deStations.emplace(texteDe(s, "destination_id"));
  // A station leads to a depot through its destination, so the destinations are walked here to
  // collect depots and again below to pick the ones to offer.
  for (const Json& d : destinations) {
    if (deStations.contains(texteDe(d, "id"))) depots.emplace(texteDe(d, "depot_id"));
  }
  // Drops the blank id left by rows without a depot; it would match destinations without a depot
  // as well.
  depots.erase("");
  std::set<std::string, std::less<>> prises;
  for (const Json& c : cles) prises.emplace(c.is_string() ? c.get<std::string>() : std::string());
  Json retenues = Json::array();
  for (const Json& d : destinations) {
    if (depots.contains(texteDe(d, "depot_id")) && !prises.contains(texteDe(d, "id"))) retenues.push_back(d);
  }
  std::stable_sort(retenues.begin(), retenues.end(), [](const Json& a, const Json& b) {
    return socle::comparerEnFrancais(texteDe(a, "nom"), texteDe(b, "nom")) < 0;
  });
  return retenues;
}

}  // namespace ambrelune::transport
