// The update component: finds a newer release at the built-in endpoint, downloads its installer and
// checks its signature with the built-in key, and installs it. What it reaches outside comes in: the
// HTTP client, and the installation of checked bytes (for the host, replacing its own executable).
// Without a built-in key nothing is ever fetched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client_http.h"
#include "manifeste.h"
#include "mise_a_jour_prete.h"
#include "ou_echec.h"

namespace ambrelune::hote {

struct PlafondsDeMiseAJour {
  std::size_t manifeste = 64 * 1024;
  std::size_t installateur = 256 * 1024 * 1024;
};

// Installs checked bytes; null on success, else why not.
using Installateur = std::function<std::optional<std::string>(std::span<const std::uint8_t> octets)>;

class ComposantDeMiseAJour {
 public:
  ComposantDeMiseAJour(std::string adresse, std::string clePublique, std::string versionCourante, ClientHttp& client,
                       Installateur installateur, PlafondsDeMiseAJour plafonds = {});

  // The release published above the running version, or null.
  OuEchec<std::optional<Publication>> chercher();
  // The release's installer, its signature checked.
  OuEchec<std::vector<std::uint8_t>> telecharger(const Publication& publication);
  // Checks the signature again, then installs.
  std::optional<std::string> installer(const MiseAJourPreparee& preparee);

 private:
  std::string adresse_;
  std::string clePublique_;
  std::string versionCourante_;
  ClientHttp& client_;
  Installateur installateur_;
  PlafondsDeMiseAJour plafonds_;
};

}  // namespace ambrelune::hote
