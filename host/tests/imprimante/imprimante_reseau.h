// A network printer for tests: listens on a free loopback port, as a raw (AppSocket) printer does, and
// hands back the bytes of each job it receives. Left unanswered, it is also a print server that never
// replies.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace ambrelune::hote {

class ImprimanteReseau {
 public:
  ImprimanteReseau();
  ~ImprimanteReseau();
  ImprimanteReseau(const ImprimanteReseau&) = delete;
  ImprimanteReseau& operator=(const ImprimanteReseau&) = delete;

  int port() const { return port_; }
  std::string adresse() const;  // 127.0.0.1:port
  std::string uri() const;      // the device address a CUPS queue prints to

  // The bytes of the next job: one connection read until the sender closes it. Throws when no whole
  // job arrived within `delai`.
  std::vector<std::uint8_t> recevoir(std::chrono::milliseconds delai = std::chrono::seconds(20));

 private:
  int port_ = 0;
  int ecoute_ = -1;  // after port_, which binding it sets
};

// A loopback port nothing listens on.
int portFerme();

}  // namespace ambrelune::hote
