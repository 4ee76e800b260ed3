/*
 * Adds up, per fuel station, the voucher stages of trips and the payments that still stand, and
 * decides whether a payment row may be written. Trips are indexed by id, stages are matched to
 * them, and the totals build up in one JSON object keyed by station id; the balance comes last,
 * once both sums are final. The variant over stored trips first sets `forfait_compte` on them,
 * then runs the same sum. The rule function takes no part in the sums: it handles a change and a
 * creation in two separate branches.
 */
#include "transport/bons_des_stations.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "socle/lire_ligne.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/valeurs.h"
#include "transport/etape_voyage.h"
#include "transport/forfait_du_voyage.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using marketeur::entierDe;
using marketeur::texteDe;

constexpr std::string_view PAIEMENT_ANNULE = "Ce paiement est annulé : il ne change plus.";
constexpr std::string_view PAIEMENT_FIGE =
    "Un paiement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";
constexpr std::string_view MOTIF_ABSENT = "Écrivez pourquoi le paiement est annulé.";
constexpr std::string_view STATION_INTROUVABLE = "Cette station n'est pas dans vos stations des bons carburant.";
constexpr std::string_view PAIEMENT_A_VENIR = "Un paiement ne se date pas d'un jour à venir.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view PAIEMENT_AVANT_ANNULATION = "Un paiement se note avant de s'annuler.";

// Creates the entry at zero on first sight, so a station with payments but no counted voucher
// still appears in the answer.
Json& stationDe(Json& stations, std::string_view id) {
  const std::string cle(id);
  if (!stations.contains(cle)) {
    stations[cle] = {{"litres", 0}, {"utilises", 0}, {"paye", 0}, {"aPayer", 0}, {"voyages", Json::array()}};
  }
  return stations[cle];
}

// The trip's vouchers are used: loaded, in vouchers, carrying its run's allowance.
bool bonsUtilises(const Json& voyage) {
  const EtapeVoyage etape = etapeVoyage(voyage);
  return texteDe(voyage, "carburant_en") == "bons" && forfaitCompte(voyage) && etape != EtapeVoyage::annule &&
         etape != EtapeVoyage::a_charger;
}

}  // namespace

Json bonsDesStations(const Json& voyages, const Json& etapes, const Json& paiements) {
  Json stations = Json::object();
  std::unordered_map<std::string_view, const Json*> parId;
  // The keys are views and the values pointers into `voyages`, so the array must stay unchanged
  // while the map is in use. A repeated id keeps its first trip.
  for (const Json& v : voyages) parId.emplace(texteDe(v, "id"), &v);
  // Trips already listed per station: two stages of one trip at the same station add their litres
  // twice but list the trip once.
  std::map<std::string_view, std::set<std::string_view>, std::less<>> dejaComptes;
  for (const Json& etape : etapes) {
    const auto trouve = parId.find(texteDe(etape, "voyage_id"));
    const std::int64_t litres = entierDe(etape, "litres");
    if (trouve == parId.end() || !marketeur::renseigne(etape, "station_carburant_id") || litres <= 0 ||
        !bonsUtilises(*trouve->second)) {
      continue;
    }
    const Json* voyage = trouve->second;
    Json& station = stationDe(stations, texteDe(etape, "station_carburant_id"));
    station["litres"] = station["litres"].get<std::int64_t>() + litres;
    // The stage is priced before being added because trips at one station can carry different
    // prices; multiplying the summed litres by a single price would give another amount.
    station["utilises"] =
        station["utilises"].get<std::int64_t>() + socle::montantFrancs(litres, entierDe(*voyage, "forfait_prix_litre"));
    if (dejaComptes[texteDe(etape, "station_carburant_id")].insert(texteDe(*voyage, "id")).second) {
      station["voyages"].push_back(socle::valeurDe(*voyage, "id"));
    }
  }
  for (const Json& paiement : paiements) {
    if (marketeur::renseigne(paiement, "annule_le")) continue;
    Json& station = stationDe(stations, texteDe(paiement, "station_carburant_id"));
    station["paye"] = station["paye"].get<std::int64_t>() + entierDe(paiement, "montant");
  }
  for (auto& [id, station] : stations.items()) {
    // The balance is not clamped: 500000 used and 600000 paid give -100000.
    station["aPayer"] = station["utilises"].get<std::int64_t>() - station["paye"].get<std::int64_t>();
  }
  return stations;
}

Json bonsDesStationsDesVoyages(Json voyages, const Json& etapes, const Json& paiements) {
  const std::set<std::string> comptent = forfaitsQuiComptent(voyages);
  // `voyages` is taken by value because this flag is written into the rows before the sum reads
  // it.
  for (Json& voyage : voyages) voyage["forfait_compte"] = comptent.contains(std::string(texteDe(voyage, "id")));
  return bonsDesStations(voyages, etapes, paiements);
}

socle::ReponseRegle reglePaiementStationCarburant(const socle::ArgumentsRegle& a) {
  if (a.avant) {
    const auto changees = socle::colonnesChangees(a.avant, a.ecriture.donnees);
    if (renseigne(*a.avant, "annule_le")) {
      // Rewriting a cancelled payment with identical values passes; any changed column is refused,
      // its reason included.
      return changees.empty() ? socle::sansAlerte : refus("paiement_annule", PAIEMENT_ANNULE);
    }
    for (const std::string& colonne : changees) {
      if (colonne != "annule_le" && colonne != "annule_motif") return refus("paiement_fige", PAIEMENT_FIGE);
    }
    if (renseigne(a.apres, "annule_le") && !renseigne(a.apres, "annule_motif")) {
      return refus("motif_absent", MOTIF_ABSENT, "annule_motif");
    }
    return socle::sansAlerte;
  }
  const auto station = a.lecteur.ligne("stations_carburant", texteRogne(a.apres, "station_carburant_id"));
  if (!station) return refus("station_introuvable", STATION_INTROUVABLE, "station_carburant_id");
  if (!jourValide(a.apres, "date_paiement")) return refus("date_invalide", socle::DATE_ILLISIBLE, "date_paiement");
  // Both sides are year-first days compared as text, which is why the day's validity is checked
  // beforehand. The day itself passes and the next one is refused.
  if (texteRogne(a.apres, "date_paiement") > a.contexte.maintenant.substr(0, 10)) {
    return refus("paiement_a_venir", PAIEMENT_A_VENIR, "date_paiement");
  }
  if (!entierEntre(a.apres, "montant", 1)) return refus("montant_invalide", MONTANT_INVALIDE, "montant");
  if (renseigne(a.apres, "annule_le")) return refus("paiement_annule", PAIEMENT_AVANT_ANNULATION, "annule_le");
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
