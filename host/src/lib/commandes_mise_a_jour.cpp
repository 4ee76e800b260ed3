/*
 * Chains the update component with the slot that keeps a prepared update. Preparing runs search,
 * download and storage, stopping at the first error or when there is nothing to offer; installing
 * empties the slot and hands what it held to the component.
 */
#include "commandes_mise_a_jour.h"

#include <utility>

namespace ambrelune::hote {

OuEchec<std::optional<std::string>> preparer_la_mise_a_jour(ComposantDeMiseAJour& composant, MiseAJourPrete& prete) {
  auto dejaPreparee = prete.versionPreparee();
  // An error and a version already prepared are both returned as they stand; only an empty slot
  // leads to the network.
  if (std::holds_alternative<Echec>(dejaPreparee) || std::get<std::optional<std::string>>(dejaPreparee)) {
    return dejaPreparee;
  }
  auto trouvee = composant.chercher();
  if (auto* echec = std::get_if<Echec>(&trouvee)) return std::move(*echec);
  auto& publication = std::get<std::optional<Publication>>(trouvee);
  if (!publication) return std::nullopt;
  auto installateur = composant.telecharger(*publication);
  if (auto* echec = std::get_if<Echec>(&installateur)) return std::move(*echec);
  // Copied now, because the publication is moved into the slot just below.
  std::string version = publication->version;
  if (auto echec = prete.ranger({std::move(*publication), std::move(std::get<std::vector<std::uint8_t>>(installateur))})) {
    return std::move(*echec);
  }
  return version;
}

std::optional<std::string> installer_la_mise_a_jour(ComposantDeMiseAJour& composant, MiseAJourPrete& prete) {
  auto prise = prete.prendre();
  if (auto* echec = std::get_if<Echec>(&prise)) return std::move(echec->texte);
  const auto& preparee = std::get<std::optional<MiseAJourPreparee>>(prise);
  if (!preparee) return std::string(AUCUNE_MISE_A_JOUR_PRETE);
  return composant.installer(*preparee);
}

}  // namespace ambrelune::hote
