// The HTTP frame around the API (cpp-httplib): a worker pool of a set size (long-lived sync streams
// each hold a worker), a body size limit, read, write and keep-alive timeouts, CORS for the desktop
// host's origin and the origins given, errors as JSON with a French `message`, and, when a folder is
// given, the web application on the same origin (every navigation outside /api and /synchro gets
// index.html).
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/api.h"

namespace httplib {
class Server;
}

namespace ambrelune::serveur {

// The desktop host serves the application under its own scheme.
inline constexpr std::string_view ORIGINE_DE_L_HOTE = "ambrelune://localhost";

struct ReglagesDuCadre {
  std::string adresse = "127.0.0.1";
  int port = 8080;  // 0: any free port
  std::optional<std::filesystem::path> web;
  std::vector<std::string> origines;  // pages served elsewhere that may call the API
  std::size_t fils = 64;
  std::size_t corpsMax = 8 * 1024 * 1024;
  std::chrono::seconds lecture{10};
  std::chrono::seconds ecriture{10};
  std::chrono::seconds garderOuverte{5};
};

class Cadre {
 public:
  // Throws std::runtime_error when the web folder has no index.html.
  Cadre(Api& api, ReglagesDuCadre reglages);
  ~Cadre();

  // Binds the address; answers the port, or throws std::runtime_error when it is taken.
  int lier();
  // Serves until arreter(), from another thread.
  void servir();
  void arreter();

 private:
  struct Interne;
  std::unique_ptr<Interne> interne_;
};

}  // namespace ambrelune::serveur
