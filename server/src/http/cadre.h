// The HTTP frame around the API, event-driven (Boost.Beast's parser over Boost.Asio): a few network
// threads read and write every socket, so that an idle or slow connection costs memory and no thread;
// the handlers run on pools of a set size, never on those threads: one for the requests, a small one
// for those that hash a password (a flood of sign-ins queues there, at most HACHAGES_EN_ATTENTE, and
// is answered 503 past that), one for the streams' turns. Hard bounds, each with its answer: the
// header block within 16 KiB (431) and its time (408), the body counted as it arrives (413) and
// brought at the least rate (408), no request Content-Encoding (415), connections per client address
// and in all (503; with every place taken, the connection that has waited longest on its client gives
// its place to the newcomer). A sync stream is pushed: a commit wakes it, it sends from its position
// by bounded turns, and between two turns it waits on a timer. CORS for the desktop host's origin and
// the origins given, errors as JSON with a French `message`, and, when a folder is given, the web
// application on the same origin (every navigation outside /api and /synchro gets index.html). No
// exception leaves a handler, a stream's turn or a callback: each is caught where it runs, and ends
// that answer alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/api.h"

namespace ambrelune::serveur {

// The desktop host serves the application under its own scheme.
inline constexpr std::string_view ORIGINE_DE_L_HOTE = "ambrelune://localhost";
inline constexpr std::size_t HACHAGES_EN_ATTENTE = 256;

struct ReglagesDuCadre {
  std::string adresse = "127.0.0.1";
  int port = 8080;  // 0: any free port
  std::optional<std::filesystem::path> web;
  std::vector<std::string> origines;  // pages served elsewhere that may call the API
  std::size_t fils = 16;              // the handlers' pool
  std::size_t filsDesHachages = 2;    // the pool of the requests that hash a password (sign-in…)
  std::size_t filsDesFlux = 4;        // the pool of the sync streams' turns
  std::size_t filsDuReseau = 2;       // the threads that read and write the sockets
  std::size_t corpsMax = 8 * 1024 * 1024;
  std::chrono::seconds lecture{10};  // the header block in all, then each wait for the body's bytes
  std::chrono::seconds ecriture{10};  // each write
  std::chrono::seconds garderOuverte{5};
  std::size_t connexionsAuPlus = 8192;
  std::size_t connexionsParAdresse = 512;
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
