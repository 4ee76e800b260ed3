// The workstation's spooler through CUPS: the print server the user's CUPS settings name (CUPS_SERVER,
// client.conf), its default destination (as lpoptions and LPDEST may set it for this user) and its
// queues. A queue opens only when it exists, is not stopped and accepts jobs. Every exchange with the
// server is bounded by short timeouts, so a dead print server never holds the window for long.
#pragma once

#include <chrono>

#include "imprimante/spouleur.h"

namespace ambrelune::hote {

struct DelaisCups {
  std::chrono::milliseconds connexion{2000};
  std::chrono::milliseconds reponse{3000};  // for each answer awaited from the server
};

class SpouleurCups final : public Spouleur {
 public:
  explicit SpouleurCups(DelaisCups delais = {});
  std::optional<std::string> imprimanteParDefaut() override;
  std::unique_ptr<ImprimanteOuverte> ouvrir(const std::string& nom) override;

 private:
  DelaisCups delais_;
};

}  // namespace ambrelune::hote
