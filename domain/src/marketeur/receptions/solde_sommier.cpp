/*
 * Tallies notes and corrections by sommier, then derives balances from the two totals. The
 * constructor does all the counting, and the day limit acts only there; the methods afterwards
 * merely look up. Each free function builds a full tally to answer for one sommier, so a caller
 * with many sommiers should build one MouvementsDesSommiers and query it repeatedly.
 */
#include "marketeur/receptions/solde_sommier.h"

#include "socle/lire_ligne.h"
#include "socle/instants.h"

namespace ambrelune::marketeur {

namespace {

// Starts a sommier at zero on its first movement. The map's transparent comparator searches with
// the view itself, and a key string is built only for an insertion.
template <class V>
V& entree(std::map<std::string, V, std::less<>>& map, std::string_view cle) {
  auto it = map.find(cle);
  if (it == map.end()) it = map.emplace(std::string(cle), V{}).first;
  return it->second;
}

// A sommier without movement reads as zero, and reading does not add it to the map.
template <class V>
V lue(const std::map<std::string, V, std::less<>>& map, std::string_view cle) {
  const auto it = map.find(cle);
  return it == map.end() ? V{} : it->second;
}

}  // namespace

MouvementsDesSommiers::MouvementsDesSommiers(const Json& bons, const Json& corrections,
                                             std::optional<std::string_view> aLaFinDu) {
  // Set on that day: on any day when none is given.
  const auto faitLe = [&](const Json& ligne, std::string_view colonne) {
    if (!renseigne(ligne, colonne)) return false;
    return !aLaFinDu || socle::jourDe(texteDe(ligne, colonne)) <= *aLaFinDu;
  };
  for (const Json& bon : bons) {
    // With a limit on the 4th, a note cancelled on the 5th is still counted, since it was valid at
    // the end of the 4th.
    if (faitLe(bon, "annule_le")) continue;
    const std::string_view sommier = texteDe(bon, "sommier_id");
    if (sommier.empty()) continue;
    ReserveEtEnleve& retraits = entree(retraits_, sommier);
    (faitLe(bon, "charge_le") ? retraits.enleve : retraits.reserve) += entierDe(bon, "quantite_litres");
  }
  for (const Json& correction : corrections) {
    // Without a limit a correction counts even if it has no date; with one, an undated correction
    // is left out.
    if (aLaFinDu && !faitLe(correction, "corrige_le")) continue;
    entree(corriges_, texteDe(correction, "sommier_id")) += entierDe(correction, "litres");
  }
}

ReserveEtEnleve MouvementsDesSommiers::retraits(std::string_view sommierId) const {
  return lue(retraits_, sommierId);
}

std::int64_t MouvementsDesSommiers::corriges(std::string_view sommierId) const { return lue(corriges_, sommierId); }

std::int64_t MouvementsDesSommiers::solde(const Json& sommier, Retrait retrait) const {
  const std::string_view id = texteDe(sommier, "id");
  const ReserveEtEnleve r = retraits(id);
  const std::int64_t retire = retrait == Retrait::enleve ? r.enleve : r.pris();
  // For 10000 allotted, 2000 reserved, 3000 removed and a correction of -100, the balance is 4900
  // with both withdrawals and 6900 with the removed litres only.
  return entierDe(sommier, "quantite_litres") - retire + corriges(id);
}

ReserveEtEnleve reserveEtEnleve(std::string_view sommierId, const Json& bons) {
  return MouvementsDesSommiers(bons, Json::array()).retraits(sommierId);
}

std::int64_t litresPris(std::string_view sommierId, const Json& bons) {
  return reserveEtEnleve(sommierId, bons).pris();
}

std::int64_t litresCorriges(std::string_view sommierId, const Json& corrections) {
  return MouvementsDesSommiers(Json::array(), corrections).corriges(sommierId);
}

std::int64_t soldeSommier(const Json& sommier, const Json& bons, const Json& corrections, Retrait retrait) {
  return MouvementsDesSommiers(bons, corrections).solde(sommier, retrait);
}

std::int64_t soldeALaDate(const Json& sommier, const Json& bons, std::string_view jour, const Json& corrections) {
  return MouvementsDesSommiers(bons, corrections, jour).solde(sommier, Retrait::enleve);
}

bool estOuvertALaDate(const Json& sommier, std::int64_t soldeDuJour, std::string_view jour) {
  const std::string_view ouvertLe = texteDe(sommier, "ouvert_le");
  const std::string_view fermeLe = texteDe(sommier, "ferme_le");
  return !ouvertLe.empty() && ouvertLe <= jour && (fermeLe.empty() || fermeLe > jour) && soldeDuJour > 0;
}

}  // namespace ambrelune::marketeur
