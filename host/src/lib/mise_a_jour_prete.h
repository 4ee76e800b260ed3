// The host's one managed state: an update downloaded, verified and ready to install, or nothing. One
// mutex over the slot, held only to look, store or take, never across a download or an installation.
// Empty at start-up; the slot is not kept across restarts.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ambrelune::hote {

struct MiseAJourPreparee {
  std::string version;
  std::vector<std::uint8_t> installateur;
};

class MiseAJourPrete {
 public:
  std::optional<std::string> versionPreparee() const;
  // Takes the prepared update out, leaving the slot empty.
  std::optional<MiseAJourPreparee> prendre();

 private:
  mutable std::mutex verrou_;
  std::optional<MiseAJourPreparee> preparee_;
};

}  // namespace ambrelune::hote
