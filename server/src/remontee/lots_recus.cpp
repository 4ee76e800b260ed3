#include "remontee/lots_recus.h"

namespace ambrelune::serveur {

namespace {

const Json& champ(const Json& objet, std::string_view nom) {
  static const Json nul;
  const auto trouve = objet.find(nom);
  return trouve == objet.end() ? nul : *trouve;
}

std::optional<LotRecu> lireLot(const Json& lot) {
  if (!lot.is_object()) return std::nullopt;
  const Json& id = champ(lot, "id");
  const Json& ecritures = champ(lot, "ecritures");
  if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
      id.get_ref<const std::string&>().size() > ID_DE_LOT_MAX || !ecritures.is_array()) {
    return std::nullopt;
  }
  LotRecu lu{id.get<std::string>(), {}};
  for (const Json& ecriture : ecritures) {
    auto lue = socle::lireEcriture(ecriture);
    if (!lue) return std::nullopt;
    lu.ecritures.push_back(std::move(*lue));
  }
  return lu;
}

}  // namespace

std::optional<Remontee> lireRemontee(const Json& corps) {
  const Json& lots = champ(corps, "lots");
  if (!lots.is_array() || lots.size() > LOTS_PAR_ENVOI_MAX) return std::nullopt;
  const LectureDuDernierBon dernierBon = lireDernierBon(champ(corps, "dernierBon"));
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
