// The built web application, served on the same origin as the API: a path names a file under the
// root (never outside it: ".." and backslashes are refused); any other address is a navigation
// inside the application and gets index.html. A file goes out as the compressed copy the build made
// beside it (name.br, name.gz) when the browser accepts that coding and the copy is not older than the
// file, with an ETag that answers 304 to a browser holding that very copy. Files under assets/ carry their content's hash in their name: the
// browser keeps them a year without asking again; it asks again for every other one (the page, /sw.js).
#pragma once

#include <filesystem>

#include "http/echange.h"

namespace ambrelune::serveur {

class FichiersWeb {
 public:
  // Throws std::runtime_error when the folder has no index.html.
  explicit FichiersWeb(std::filesystem::path racine);
  // From the request's path, Accept-Encoding and If-None-Match.
  Reponse servir(const Requete& requete) const;

 private:
  std::filesystem::path racine_;
};

}  // namespace ambrelune::serveur
