// What the HTTP frame holds under load, over loopback in this process: 100 devices uploading at once,
// with no stream open or with 2 000, each device back to back (the company's one writer saturated) or
// one lot every 500 ms (each upload's time, its median and 99th percentile, and the memory each idle
// stream costs); and a normal request's time while 1 000 slow clients dribble their headers. Company
// files live in memory (/dev/shm) where the system offers it.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "hasard.h"
#include "http/cadre.h"
#include "societe_de_test.h"

using namespace ambrelune;
using namespace ambrelune::serveur;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t APPAREILS = 100;
constexpr std::size_t LOTS_PAR_APPAREIL = 20;
constexpr std::size_t LENTS = 1000;

// The second field of statm is the resident size in pages: 1,000 pages of 4,096 bytes give
// 4,096,000 bytes. If the file can't be read, the result is 0.
std::size_t memoireResidente() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t residentes = 0;
  statm >> pages >> residentes;
  return residentes * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Both ends of every connection live in this process, so 2,000 streams need over 4,000
// descriptors. A process may raise its soft limit up to the hard one without privileges.
void leverLaLimiteDesDescripteurs() {
  rlimit limite{};
  getrlimit(RLIMIT_NOFILE, &limite);
  limite.rlim_cur = limite.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limite);
}

// The caller owns the returned socket and must close it. A failed connection gives -1, with the
// descriptor already closed.
int connecter(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(static_cast<uint16_t>(port));
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// Sorts its own copy, so the caller's order stays. The index is part times size, cut to a whole
// number and capped at the last value: with 2,000 values, 0.50 reads index 1000, 0.99 reads 1980,
// and 1.0 is capped at 1999, the maximum.
double centile(std::vector<double> valeurs, double part) {
  if (valeurs.empty()) return 0;
  std::sort(valeurs.begin(), valeurs.end());
  return valeurs[std::min(valeurs.size() - 1, static_cast<std::size_t>(part * static_cast<double>(valeurs.size())))];
}

// Each call draws a new row id, so each lot creates another client. The lot's own id is the number
// as text, and the caller must keep it distinct.
Json corpsDUnLot(std::size_t numero, const std::string& abonneId) {
  const Json ecriture = {{"table", "clients"},
                         {"operation", "PUT"},
                         {"id", nouvelUuid()},
                         {"donnees",
                          {{"abonne_id", abonneId},
                           {"nom", "Station " + std::to_string(numero)},
                           {"genre", "station"},
                           {"actif", 1},
                           {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
  return {{"lots", Json::array({{{"id", std::to_string(numero)}, {"ecritures", Json::array({ecriture})}}})},
          {"dernierBon", nullptr}};
}

// The company, an API whose stream caps hold thousands, and the frame on a loopback port.
struct ServeurDeBanc {
  ServeurDeBanc()
      : api({societe.annuaire, societe.horloge, motsDePasseDesTests(),
             std::make_shared<Diffusion>(ReglagesDuFlux{std::chrono::seconds(localdb::protocole::INTERVALLE_DE_VEILLE_S),
                                                        1s, 10000, 10000, 10000, 10000})}),
        cadre(api, reglages()),
        port(cadre.lier()),
        fil([this] { cadre.servir(); }) {}
  // The join must follow arreter and come before the members are destroyed: the thread uses cadre,
  // and destroying a std::thread that is still joinable ends the program.
  ~ServeurDeBanc() {
    cadre.arreter();
    fil.join();
  }
  static ReglagesDuCadre reglages() {
    ReglagesDuCadre r;
    // Port 0 lets the system pick a free port; lier returns the one obtained.
    r.port = 0;
    r.connexionsParAdresse = 10000;  // every client of the bench comes from loopback
    return r;
  }
  httplib::Client client(const std::string& jeton) const {
    httplib::Client c("127.0.0.1", port);
    c.set_keep_alive(true);
    // Without this, Nagle's algorithm could hold back small segments and add its delay to the
    // measured times.
    c.set_tcp_nodelay(true);
    c.set_default_headers(
        {{"Host", "keroval.localhost"}, {"X-Ambrelune-Version", "0.1.1"}, {"Authorization", "Bearer " + jeton}});
    return c;
  }

  // Members are built in this order, which the constructor relies on: api uses societe, cadre uses
  // api, port comes from cadre. The thread is last because it starts serving at once.
  SocieteDeTest societe;
  Api api;
  Cadre cadre;
  int port;
  std::thread fil;
};

// Reads and drops what the open streams receive, so that none is dropped for not reading.
struct Lecteur {
  // The capture copies the socket list, so the thread doesn't depend on the caller's vector.
  explicit Lecteur(const std::vector<int>& sockets) : fil([this, sockets] {
    std::vector<pollfd> attendus;
    for (int s : sockets) attendus.push_back({s, POLLIN, 0});
    char tampon[65536];
    while (!fini) {
      // The 50 ms timeout bounds how long the destructor waits for the thread to notice fini when
      // no stream receives anything.
      if (poll(attendus.data(), attendus.size(), 50) <= 0) continue;
      for (pollfd& p : attendus) {
        if (p.revents & POLLIN) {
          if (recv(p.fd, tampon, sizeof tampon, MSG_DONTWAIT) > 0) continue;
          // poll ignores negative descriptors, so a closed stream is counted once and no longer
          // wakes the loop.
          p.fd = -1;
          ++fermes;
        }
      }
    }
  }) {}
  ~Lecteur() {
    fini = true;
    fil.join();
  }
  std::atomic<bool> fini = false;
  std::atomic<std::size_t> fermes = 0;
  // Declared last so that both atomics are initialised before the thread reads them.
  std::thread fil;
};

}  // namespace

// The first argument is the number of open streams, the second the milliseconds between two lots
// of one device, 0 meaning back to back.
static void CentAppareilsQuiEnvoientParmiDesFluxOuverts(benchmark::State& state) {
  const auto FLUX = static_cast<std::size_t>(state.range(0));
  const auto intervalle = std::chrono::milliseconds(state.range(1));
  leverLaLimiteDesDescripteurs();
  ServeurDeBanc serveur;
  const std::string jetonDeSession = serveur.societe.jeton();
  std::vector<std::string> jetons;  // one device each
  for (std::size_t i = 0; i < APPAREILS; ++i) {
    const std::string appareil = nouvelUuid();
    const Reponse r = serveur.societe.seConnecter(MOT_DE_PASSE, appareil.c_str());
    jetons.push_back(corpsDe(r)["jeton"]);
  }
  for (auto _ : state) {
    const std::string jetonDeSynchro =
        corpsDe(serveur.societe.appeler("POST", "/api/sync/jeton", {{"dernierBon", nullptr}}, jetonDeSession))["jeton"];
    const std::size_t avant = memoireResidente();
    std::vector<int> flux;
    const std::string demande = "GET /synchro/flux HTTP/1.1\r\nHost: keroval.localhost\r\nAuthorization: Bearer " +
                                jetonDeSynchro + "\r\n\r\n";
    for (std::size_t i = 0; i < FLUX; ++i) {
      const int s = connecter(serveur.port);
      if (s < 0 || send(s, demande.data(), demande.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(demande.size())) {
        state.SkipWithError("un flux n'a pas pu s'ouvrir");
        break;
      }
      // Its first turn: everything, then a checkpoint.
      std::string recu;
      char tampon[16384];
      // The whole text received so far is searched each time, since the marker may be split
      // between two reads. Waiting for it means the memory is measured with each stream past its
      // first download.
      while (recu.find("\"type\":\"point\"") == std::string::npos) {
        const ssize_t n = recv(s, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        recu.append(tampon, static_cast<std::size_t>(n));
      }
      if (!recu.starts_with("HTTP/1.1 200")) state.SkipWithError(("un flux refusé : " + recu.substr(0, 40)).c_str());
      flux.push_back(s);
    }
    const std::size_t apres = memoireResidente();
    // Started once the opening loop has done its last recv, so two readers never compete for the
    // same socket.
    Lecteur lecteur(flux);

    // Sized in advance and never resized: each thread appends only to its own inner vector, so no
    // lock is needed.
    std::vector<std::vector<double>> durees(APPAREILS);
    std::atomic<std::size_t> refuses = 0;
    std::vector<std::thread> appareils;
    const auto debut = std::chrono::steady_clock::now();
    for (std::size_t a = 0; a < APPAREILS; ++a) {
      appareils.emplace_back([&, a] {
        auto client = serveur.client(jetons[a]);
        static std::atomic<std::size_t> numeros = 0;
        // Reserves 20 numbers at a time: the first thread gets 0 and sends 1 to 20, the next gets
        // 20 and sends 21 to 40. Being static, the counter carries on through later runs.
        const std::size_t premier = numeros.fetch_add(LOTS_PAR_APPAREIL);
        // Spreads the devices over one interval: at 500 ms, device 7 starts 35 ms after its thread
        // reads the clock. With 0, they all start at once.
        auto prochain = std::chrono::steady_clock::now() + intervalle * static_cast<long>(a) / APPAREILS;
        for (std::size_t l = 1; l <= LOTS_PAR_APPAREIL; ++l) {
          std::this_thread::sleep_until(prochain);
          // The next time follows the schedule, not the end of the upload. A late device finds its
          // time already past, doesn't sleep, and so catches up.
          prochain += intervalle;
          const std::string corps = corpsDUnLot(premier + l, serveur.societe.abonneId).dump();
          // The body is built before the clock starts, so the time covers the request alone.
          const auto t0 = std::chrono::steady_clock::now();
          const auto r = client.Post("/api/sync/remontee", corps, "application/json");
          durees[a].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
          if (!r || r->status != 200 || r->body != R"({"resultats":[{"accepte":true}]})") ++refuses;
        }
      });
    }
    for (std::thread& t : appareils) t.join();
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::vector<double> toutes;
    for (const auto& d : durees) toutes.insert(toutes.end(), d.begin(), d.end());
    if (refuses > 0) state.SkipWithError("un envoi a été refusé");
    state.counters["envoi_p50_ms"] = centile(toutes, 0.50);
    state.counters["envoi_p99_ms"] = centile(toutes, 0.99);
    state.counters["envois_par_s"] = static_cast<double>(toutes.size()) / secondes;
    // Taking the smaller value keeps the unsigned subtraction from wrapping if memory went down. A
    // rise of 200 MiB over 2,000 streams gives 102.4 KiB each, including whatever the client side
    // holds in this process.
    if (FLUX > 0) state.counters["Kio_par_flux_ouvert"] = static_cast<double>(apres - std::min(avant, apres)) / 1024.0 / FLUX;
    state.counters["flux_fermes"] = static_cast<double>(lecteur.fermes.load());
    for (int s : flux) close(s);
  }
}
// One iteration is enough, as it already makes 100 × 20 = 2,000 uploads.
BENCHMARK(CentAppareilsQuiEnvoientParmiDesFluxOuverts)
    ->Args({0, 0})
    ->Args({2000, 0})
    ->Args({0, 500})
    ->Args({2000, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

static void UneDemandeParmiMilleClientsLents(benchmark::State& state) {
  leverLaLimiteDesDescripteurs();
  ServeurDeBanc serveur;
  std::vector<int> lents;
  for (std::size_t i = 0; i < LENTS; ++i) {
    const int s = connecter(serveur.port);
    if (s >= 0) lents.push_back(s);
  }
  // Each slow client sends a header byte by byte, one every 10 ms in turn, never ending it.
  std::atomic<bool> fini = false;
  std::thread goutteAGoutte([&] {
    // These 24 bytes stop inside a header value, with no blank line, so the server keeps waiting
    // for the rest of the request.
    for (const int s : lents) send(s, "GET / HTTP/1.1\r\nX-Lent: ", 24, MSG_NOSIGNAL);
    while (!fini) {
      // MSG_DONTWAIT keeps one full socket from delaying the others, and MSG_NOSIGNAL turns a
      // connection closed by the server into an error instead of a SIGPIPE.
      for (const int s : lents) send(s, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      std::this_thread::sleep_for(10ms);
    }
  });
  auto client = serveur.client("");
  std::vector<double> durees;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = client.Get("/api/auth/abonne");
    durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (!r || r->status != 200) state.SkipWithError("la demande normale n'a pas eu de réponse");
  }
  // The thread must end before the sockets are closed, or it could write to a descriptor already
  // closed or reused.
  fini = true;
  goutteAGoutte.join();
  for (int s : lents) close(s);
  state.counters["demande_p50_ms"] = centile(durees, 0.50);
  state.counters["demande_p99_ms"] = centile(durees, 0.99);
  state.counters["demande_max_ms"] = centile(durees, 1.0);
}
BENCHMARK(UneDemandeParmiMilleClientsLents)->Unit(benchmark::kMillisecond)->Iterations(500)->UseRealTime();
