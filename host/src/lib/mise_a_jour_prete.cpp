/*
 * Looks at, fills or empties the slot, each time inside sousLeVerrou, which holds the mutex and
 * checks the poison flag before the section runs.
 */
#include "mise_a_jour_prete.h"

#include <utility>

namespace ambrelune::hote {

// The section's exception still reaches the caller; only later calls receive the poisoned answer.
template <class Section>
auto MiseAJourPrete::sousLeVerrou(Section section) const -> OuEchec<decltype(section())> {
  const std::lock_guard garde(verrou_);
  if (empoisonne_) return Echec{std::string(VERROU_EMPOISONNE)};
  try {
    return section();
  } catch (...) {
    empoisonne_ = true;
    throw;
  }
}

OuEchec<std::optional<std::string>> MiseAJourPrete::versionPreparee() const {
  return sousLeVerrou([this]() -> std::optional<std::string> {
    if (!preparee_) return std::nullopt;
    return preparee_->publication.version;
  });
}

std::optional<Echec> MiseAJourPrete::ranger(MiseAJourPreparee preparee) {
  auto range = sousLeVerrou([&] {
    preparee_ = std::move(preparee);
    return true;
  });
  if (auto* echec = std::get_if<Echec>(&range)) return std::move(*echec);
  return std::nullopt;
}

OuEchec<std::optional<MiseAJourPreparee>> MiseAJourPrete::prendre() {
  // The exchange matters: moving out of an optional alone would leave it holding an emptied
  // update.
  return sousLeVerrou([this] { return std::exchange(preparee_, std::nullopt); });
}

}  // namespace ambrelune::hote
