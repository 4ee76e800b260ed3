#include "commandes_mise_a_jour.h"

namespace ambrelune::hote {

std::optional<std::string> preparer_la_mise_a_jour(MiseAJourPrete& prete) { return prete.versionPreparee(); }

std::string installer_la_mise_a_jour(MiseAJourPrete& prete) {
  prete.prendre();
  return std::string(AUCUNE_MISE_A_JOUR_PRETE);
}

}  // namespace ambrelune::hote
