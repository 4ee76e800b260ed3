// The commits of one company file, announced to whoever follows them (the sync streams): a counter
// that each commit of this process raises, and for each follower the call it asked for at the next
// commit. Commits of another process (an administration command) are not announced: a follower also
// looks for itself after its own delay.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace ambrelune::serveur {

class Annonces {
 public:
  std::uint64_t compte() {
    std::lock_guard verrou(mutex_);
    return compte_;
  }
  void annoncer() {
    std::map<const void*, std::function<void()>> appels;
    {
      std::lock_guard verrou(mutex_);
      ++compte_;
      appels.swap(suivants_);
    }
    for (auto& [suivant, appel] : appels) appel();
  }
  // Calls `appel` once, at the first commit after `vu` (at once when the count already passed it); a
  // follower's new call replaces the one it had asked for. Calls run on the committing thread: they
  // must be brief.
  void suivre(const void* suivant, std::uint64_t vu, std::function<void()> appel) {
    {
      std::lock_guard verrou(mutex_);
      if (compte_ == vu) {
        suivants_[suivant] = std::move(appel);
        return;
      }
    }
    appel();
  }
  void oublier(const void* suivant) {
    std::lock_guard verrou(mutex_);
    suivants_.erase(suivant);
  }

 private:
  std::mutex mutex_;
  std::uint64_t compte_ = 0;
  std::map<const void*, std::function<void()>> suivants_;
};

}  // namespace ambrelune::serveur
