/*
 * Turns an upload's JSON into typed lots, all or nothing: one unreadable lot, write or last
 * delivery note rejects the whole body, so the caller never handles half an upload.
 */
#include "remontee/lots_recus.h"

#include "localdb/protocole.h"
#include "socle/valeurs.h"

namespace ambrelune::serveur {

namespace {

std::optional<LotRecu> lireLot(const Json& lot) {
  if (!lot.is_object()) return std::nullopt;
  const Json& id = socle::valeurDe(lot, "id");
  const Json& ecritures = socle::valeurDe(lot, "ecritures");
  // The number must come as a string: "12" is read, a bare 12 is not, and "0" is refused just
  // below.
  const auto numero =
      id.is_string() ? localdb::protocole::entierDecimal(id.get_ref<const std::string&>()) : std::nullopt;
  if (!numero || *numero < 1 || !ecritures.is_array()) return std::nullopt;
  LotRecu lu{*numero, {}};
  for (const Json& ecriture : ecritures) {
    auto lue = socle::lireEcriture(ecriture);
    if (!lue) return std::nullopt;
    lu.ecritures.push_back(std::move(*lue));
  }
  return lu;
}

}  // namespace

std::optional<Remontee> lireRemontee(const Json& corps) {
  const Json& lots = socle::valeurDe(corps, "lots");
  // The count is checked before any lot is read. An empty list is accepted.
  if (!lots.is_array() || lots.size() > LOTS_PAR_ENVOI_MAX) return std::nullopt;
  const LectureDuDernierBon dernierBon = lireDernierBon(socle::valeurDe(corps, "dernierBon"));
  // `lisible` tells a malformed note from one that is merely absent.
  if (!dernierBon.lisible) return std::nullopt;
  Remontee remontee{{}, dernierBon.bon};
  for (const Json& lot : lots) {
    auto lu = lireLot(lot);
    if (!lu) return std::nullopt;
    remontee.lots.push_back(std::move(*lu));
  }
  return remontee;
}

}  // namespace ambrelune::serveur
