// The built web application, served on the same origin as the API: a path names a file under the
// root (never outside it: ".." and backslashes are refused); any other address is a navigation
// inside the application and gets index.html.
#pragma once

#include <filesystem>
#include <string_view>

#include "http/echange.h"

namespace ambrelune::serveur {

class FichiersWeb {
 public:
  // Throws std::runtime_error when the folder has no index.html.
  explicit FichiersWeb(std::filesystem::path racine);
  Reponse servir(std::string_view chemin) const;

 private:
  std::filesystem::path racine_;
};

}  // namespace ambrelune::serveur
