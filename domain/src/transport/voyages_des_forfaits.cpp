/*
 * Groups the trips under the allowance lines they belong to, then turns a selection of those
 * groups into one amount and its sentence. The first function drops cancelled trips, orders the
 * rest by note number and files them under the shared key and under their destination. The second
 * reads back the member names the first writes, so the two must change together. Since a trip with
 * a destination sits in two entries, summing the shared entry with destination entries counts it
 * twice.
 */
#include "transport/voyages_des_forfaits.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"
#include "transport/frais_de_voyage.h"
#include "transport/etape_voyage.h"
#include "transport/forfait_du_voyage.h"
#include "transport/mois.h"

namespace ambrelune::transport {

namespace {

using marketeur::texteDe;

constexpr std::string_view VOYAGE = "voyage";
constexpr std::string_view COMPRIS = " compris";

struct Entree {
  std::vector<const Json*> voyages;
  std::int64_t remis = 0;
  std::set<std::string> mois;
};

Json reference(const Json& voyage) {
  return {{"id", socle::valeurDe(voyage, "id")}, {"numero_bon", socle::valeurDe(voyage, "numero_bon")}};
}

}  // namespace

Json voyagesDesForfaits(const Json& voyages) {
  std::vector<const Json*> ordre;
  for (const Json& voyage : voyages) {
    if (etapeVoyage(voyage) != EtapeVoyage::annule) ordre.push_back(&voyage);
  }
  // The numbers compare as text, and trips with equal numbers keep the order they were given in.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](const Json* a, const Json* b) { return texteDe(*a, "numero_bon") < texteDe(*b, "numero_bon"); });
  const std::set<std::string> comptent = forfaitsQuiComptent(voyages);
  std::map<std::string, Entree, std::less<>> entrees;
  for (const Json* voyage : ordre) {
    // A trip whose allowance does not count for its run adds 0 but is still listed and still gives
    // its month.
    const std::int64_t remis = comptent.contains(std::string(texteDe(*voyage, "id"))) ? totalDuForfait(*voyage) : 0;
    const std::string_view jour = texteDe(*voyage, "date_bon");
    for (const std::string_view cle : {FORFAIT_UNIQUE, texteDe(*voyage, "destination_id")}) {
      // A trip without destination is filed under the shared key only.
      if (cle.empty()) continue;
      Entree& entree = entrees[std::string(cle)];
      entree.voyages.push_back(voyage);
      entree.remis += remis;
      // A month needs the seven characters of yyyy-mm; a shorter date adds no month.
      if (jour.size() >= 7) entree.mois.insert(moisDe(jour));
    }
  }
  Json resultat = Json::object();
  for (const auto& [cle, entree] : entrees) {
    Json liste = Json::array();
    Json aCharger = Json::array();
    for (const Json* voyage : entree.voyages) {
      liste.push_back(reference(*voyage));
      if (etapeVoyage(*voyage) == EtapeVoyage::a_charger) aCharger.push_back(reference(*voyage));
    }
    resultat[cle] = {{"voyages", std::move(liste)},
                     {"remis", entree.remis},
                     {"mois", Json(entree.mois)},
                     {"aCharger", std::move(aCharger)}};
  }
  return resultat;
}

Json forfaitsRemisDesLignes(const Json& entrees) {
  std::int64_t montant = 0;
  std::int64_t nombre = 0;
  std::set<std::string> mois;
  std::vector<std::string> aCharger;
  for (const Json& entree : entrees) {
    // A line shown without an entry, such as a null, adds nothing to the figure.
    if (!entree.is_object()) continue;
    montant += socle::entierSur(socle::valeurDe(entree, "remis")).value_or(0);
    nombre += static_cast<std::int64_t>(socle::valeurDe(entree, "voyages").size());
    // Two entries that both hold 2026-10 name October once, and the set's text order is also the
    // calendar order.
    for (const Json& m : socle::valeurDe(entree, "mois")) mois.insert(m.get<std::string>());
    for (const Json& v : socle::valeurDe(entree, "aCharger")) {
      aCharger.push_back(numeroCourtDuBon(texteDe(v, "numero_bon")));
    }
  }
  std::string detail = socle::pluriel(nombre, VOYAGE);
  if (!mois.empty()) {
    std::vector<std::string> noms;
    for (const std::string& m : mois) noms.push_back(socle::nomDuMois(m));
    detail += ", " + socle::enumeration(noms);
  }
  if (!aCharger.empty()) detail += ", " + socle::enumeration(aCharger) + std::string(COMPRIS);
  return {{"montant", montant}, {"detail", detail}};
}

}  // namespace ambrelune::transport
