// A bound httplib server listening on a thread of its own until the end of this object. httplib's stop()
// only ends a loop that has begun: a test quicker than the thread's start would wait forever on the join,
// so the end first waits for the loop to have begun (or ended).
#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

namespace ambrelune::essai {

class ServeurEnFil {
 public:
  explicit ServeurEnFil(httplib::Server& serveur) : serveur_(serveur), fil_([this] {
    serveur_.listen_after_bind();
    fini_ = true;
  }) {}
  ~ServeurEnFil() {
    while (!serveur_.is_running() && !fini_) std::this_thread::yield();
    serveur_.stop();
    fil_.join();
  }
  ServeurEnFil(const ServeurEnFil&) = delete;
  ServeurEnFil& operator=(const ServeurEnFil&) = delete;

 private:
  httplib::Server& serveur_;
  std::atomic<bool> fini_ = false;
  std::thread fil_;
};

}  // namespace ambrelune::essai
