// The commits of one company file, announced to whoever waits for them (the sync streams): a counter
// that each commit of this process raises. Commits of another process (an administration command) are
// not announced: a waiter also wakes after its own delay and looks for itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace ambrelune::serveur {

class Annonces {
 public:
  std::uint64_t compte() {
    std::lock_guard verrou(mutex_);
    return compte_;
  }
  void annoncer() {
    {
      std::lock_guard verrou(mutex_);
      ++compte_;
    }
    changement_.notify_all();
  }
  // Waits until the count passes `vu`, or `delai` elapsed.
  void attendre(std::uint64_t vu, std::chrono::milliseconds delai) {
    std::unique_lock verrou(mutex_);
    changement_.wait_for(verrou, delai, [&] { return compte_ != vu; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changement_;
  std::uint64_t compte_ = 0;
};

}  // namespace ambrelune::serveur
