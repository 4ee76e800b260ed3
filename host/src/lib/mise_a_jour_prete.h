// The host's one managed state: an update downloaded, verified and ready to install, or nothing. One
// mutex over the slot, held only to look, store or take, never across a download or an installation.
// Empty at start-up; the slot is not kept across restarts. A section left by an exception poisons it:
// every later use answers "poisoned lock: another task failed inside".
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manifeste.h"
#include "ou_echec.h"

namespace ambrelune::hote {

inline constexpr std::string_view VERROU_EMPOISONNE = "poisoned lock: another task failed inside";

struct MiseAJourPreparee {
  Publication publication;  // its version, address and signature
  std::vector<std::uint8_t> installateur;
};

class MiseAJourPrete {
 public:
  OuEchec<std::optional<std::string>> versionPreparee() const;
  // Replaces whatever the slot holds.
  std::optional<Echec> ranger(MiseAJourPreparee preparee);
  // Takes the prepared update out, leaving the slot empty.
  OuEchec<std::optional<MiseAJourPreparee>> prendre();

 private:
  template <class Section>
  auto sousLeVerrou(Section section) const -> OuEchec<decltype(section())>;

  mutable std::mutex verrou_;
  mutable bool empoisonne_ = false;
  std::optional<MiseAJourPreparee> preparee_;
};

}  // namespace ambrelune::hote
