#include "mise_a_jour_prete.h"

#include <utility>

namespace ambrelune::hote {

std::optional<std::string> MiseAJourPrete::versionPreparee() const {
  const std::lock_guard garde(verrou_);
  if (!preparee_) return std::nullopt;
  return preparee_->version;
}

std::optional<MiseAJourPreparee> MiseAJourPrete::prendre() {
  const std::lock_guard garde(verrou_);
  return std::exchange(preparee_, std::nullopt);
}

}  // namespace ambrelune::hote
