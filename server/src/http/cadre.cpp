/*
 * Accepts connections, counts them, and runs requests and stream turns on pools away from the
 * network threads. An accepted socket becomes a Correspondant, which calls back through the
 * Accueil interface: traiter for a complete request, executerUnTour for a stream, quitter when a
 * counted connection ends. The counts and the connection table are guarded by mutexDesConnexions.
 * lier must come before servir, which keeps its calling thread until arreter is called from
 * another one.
 */
#include "http/cadre.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <iostream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "http/correspondant.h"
#include "http/fichiers_web.h"

namespace ambrelune::serveur {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr std::string_view ENTETES_PERMIS = "authorization, content-type, x-ambrelune-version";
// No descriptor left to accept a connection: the next try comes after this.
constexpr auto REPRISE_DE_L_ACCUEIL = std::chrono::milliseconds(50);

int reserverUnDescripteur() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

}  // namespace

struct Cadre::Interne final : Accueil {
  Interne(Api& api, ReglagesDuCadre reglages) : api(api), reglages_(std::move(reglages)) {
    if (reglages_.web) web.emplace(*reglages_.web);
    io.emplace();
    accepteur.emplace(*io);
    reprise.emplace(*io);
    travail_.emplace(std::max<std::size_t>(reglages_.fils, 1));
    hachages_.emplace(std::max<std::size_t>(reglages_.filsDesHachages, 1));
    tours_.emplace(std::max<std::size_t>(reglages_.filsDesFlux, 1));
  }
  // The pool first, then the network: a connection that ends when its last handler goes still has its
  // socket's context and the counts it leaves.
  ~Interne() override {
    // stop abandons the queued work and join waits for the handlers still running, which use this
    // object; reset then destroys the abandoned ones with the connections they hold.
    for (auto* pool : {&travail_, &hachages_, &tours_}) {
      (*pool)->stop();
      (*pool)->join();
      pool->reset();
    }
    reprise.reset();
    accepteur.reset();
    io.reset();
    if (reserve >= 0) ::close(reserve);
  }

  const ReglagesDuCadre& reglages() const override { return reglages_; }
  bool arrete() const override { return arrete_; }

  void traiter(Requete requete, std::function<void(Reponse)> ensuite) override {
    if (!api.hache(requete)) {
      return net::post(*travail_, [this, requete = std::move(requete), ensuite = std::move(ensuite)] {
        ensuite(repondre(requete));
      });
    }
    // Counts what waits, not what runs: the slot is given back when the handler begins. With 256
    // waiting, the next request reads 256, takes its increment back and gets 503.
    if (hachagesEnAttente.fetch_add(1) >= HACHAGES_EN_ATTENTE) {
      --hachagesEnAttente;
      return ensuite(reponseErreur(503, PANNE));
    }
    net::post(*hachages_, [this, requete = std::move(requete), ensuite = std::move(ensuite)] {
      --hachagesEnAttente;
      ensuite(repondre(requete));
    });
  }

  void executerUnTour(std::function<void()> tour) override { net::post(*tours_, std::move(tour)); }

  // Runs on a pool thread. The text of an exception goes to the log, and the client gets only the
  // general 500.
  Reponse repondre(const Requete& requete) {
    try {
      // Tested before the web folder, so a path of the API is never answered with a page.
      if (Api::chemin(requete.chemin)) return api.traiter(requete);
      if (web && (requete.methode == "GET" || requete.methode == "HEAD")) return web->servir(requete);
      return reponseErreur(404, ADRESSE_INCONNUE);
    } catch (const std::exception& e) {
      std::cerr << "ambrelune-serveur : " << requete.methode << ' ' << requete.chemin << " : " << e.what() << '\n';
    } catch (...) {
      std::cerr << "ambrelune-serveur : " << requete.methode << ' ' << requete.chemin << '\n';
    }
    return reponseErreur(500, PANNE);
  }

  EntetesDeReponse entetesCors(const std::optional<std::string>& origine, bool preflight) const override {
    EntetesDeReponse entetes;
    if (preflight) {
      entetes.emplace_back("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
      entetes.emplace_back("Access-Control-Allow-Headers", std::string(ENTETES_PERMIS));
      entetes.emplace_back("Access-Control-Max-Age", "600");
    }
    if (!origine) return entetes;
    entetes.emplace_back("Vary", "Origin");
    // An origin that is not admitted gets Vary but no Allow-Origin, so the browser withholds the
    // answer from the page. Vary keeps a cache from giving one origin's answer to another.
    const bool admise = *origine == ORIGINE_DE_L_HOTE ||
                        std::find(reglages_.origines.begin(), reglages_.origines.end(), *origine) != reglages_.origines.end();
    if (admise) entetes.emplace_back("Access-Control-Allow-Origin", *origine);
    return entetes;
  }

  void quitter(const Correspondant& correspondant) override {
    std::lock_guard verrou(mutexDesConnexions);
    oublier(correspondant);
  }

  // Once for each counted connection: by its place given to another, or at its end.
  void oublier(const Correspondant& correspondant) {
    // The caller holds mutexDesConnexions. The erase is also the test: an evicted connection has
    // already left the table, so its end does not lower the counts a second time.
    if (comptees.erase(&correspondant) == 0) return;
    --ouvertes;
    const auto trouvee = parAdresse.find(correspondant.adresse());
    if (trouvee != parAdresse.end() && --trouvee->second == 0) parAdresse.erase(trouvee);
  }

  // Every place taken: the connection that has waited longest without a byte from its client gives its
  // place, so that a client that makes progress is never kept out by those that hold places without.
  bool faireUnePlace() {
    const Correspondant* plusLent = nullptr;
    // These raw pointers stay valid while the mutex is held, because the destructor of a counted
    // connection has to wait in quitter for that same mutex.
    for (const auto& [correspondant, faible] : comptees) {
      if (!correspondant->attendSonClient()) continue;
      if (!plusLent || correspondant->derniereAvancee() < plusLent->derniereAvancee()) plusLent = correspondant;
    }
    if (!plusLent) return false;
    // Gives nothing when the connection is already being destroyed; its place is freed all the
    // same, and its own call to quitter then finds no entry.
    const auto victime = comptees.at(plusLent).lock();
    oublier(*plusLent);
    if (victime) victime->evincer();
    return true;
  }

  bool admettre(const std::string& adresse) {
    std::lock_guard verrou(mutexDesConnexions);
    const auto deLAdresse = parAdresse.find(adresse);
    // Comes before any eviction, so that an address at its limit cannot push others out. With the
    // default of 512, its 513th connection is refused even when places remain.
    if (deLAdresse != parAdresse.end() && deLAdresse->second >= reglages_.connexionsParAdresse) return false;
    if (ouvertes >= reglages_.connexionsAuPlus && !faireUnePlace()) return false;
    ++ouvertes;
    // Looked up again, because faireUnePlace may have erased this address's entry with its last
    // connection.
    ++parAdresse[adresse];
    return true;
  }

  void accueillir(Correspondant::Socket socket) {
    boost::system::error_code erreur;
    const auto point = socket.remote_endpoint(erreur);
    const std::string adresse = erreur ? std::string() : point.address().to_string();
    socket.set_option(tcp::no_delay(true), erreur);  // an answer leaves at once
    const bool admise = admettre(adresse);
    // Created for a refused client too, since it is what sends the 503; only an admitted one
    // enters comptees, before it starts reading.
    auto correspondant = std::make_shared<Correspondant>(*this, std::move(socket), adresse, admise);
    if (!admise) return correspondant->refuser(503);
    {
      std::lock_guard verrou(mutexDesConnexions);
      comptees.emplace(correspondant.get(), correspondant);
    }
    correspondant->commencer();
  }

  // No descriptor left: the one held back answers one waiting client 503. The system says so even
  // when nobody waits, so the descriptor is taken back at once; when a client took it, once that
  // answer's socket has closed (before the next accept, which would take it first).
  void refuserFauteDeDescripteurs() {
    if (reserve < 0) return;
    ::close(reserve);
    reserve = -1;
    boost::system::error_code erreur;
    Correspondant::Socket socket(net::make_strand(*io));
    // Returns at once with an error when nobody waits, because lier made the acceptor
    // non-blocking.
    accepteur->accept(socket, erreur);
    if (!erreur) std::make_shared<Correspondant>(*this, std::move(socket), std::string(), false)->refuser(503);
    reserve = reserverUnDescripteur();
  }

  void accepter() {
    if (reserve < 0) reserve = reserverUnDescripteur();
    // One strand for each socket: its callbacks run one at a time even with several network
    // threads, which lets a Correspondant keep its state without a lock.
    accepteur->async_accept(net::make_strand(*io), [this](boost::system::error_code erreur, Correspondant::Socket socket) {
      if (!accepteur->is_open() || arrete_) return;
      try {
        if (erreur) {
          if (erreur == net::error::no_descriptors) refuserFauteDeDescripteurs();
          // Accepting pauses after any error, not only a lack of descriptors: a lasting failure
          // would otherwise keep a network thread spinning.
          reprise->expires_after(REPRISE_DE_L_ACCUEIL);
          reprise->async_wait([this](boost::system::error_code) { accepter(); });
          return;
        }
        accueillir(std::move(socket));
      } catch (const std::exception& e) {
        std::cerr << "ambrelune-serveur : une connexion n'a pas pu être prise : " << e.what() << '\n';
      }
      // Also reached when taking the connection threw, so one failure does not end the accepting.
      accepter();
    });
  }

  // Runs the network's callbacks until the server stops; one that throws is reported, the others go on.
  void tourner() {
    while (true) {
      try {
        // An exception does not stop the context, so run can simply be called again. While the
        // server is up, the pending accept or the retry timer keeps it from returning.
        io->run();
        return;
      } catch (const std::exception& e) {
        std::cerr << "ambrelune-serveur : " << e.what() << '\n';
      } catch (...) {
        std::cerr << "ambrelune-serveur : erreur inconnue\n";
      }
    }
  }

  Api& api;
  ReglagesDuCadre reglages_;
  std::optional<FichiersWeb> web;
  std::atomic<bool> arrete_ = false;
  std::mutex mutexDesConnexions;
  std::size_t ouvertes = 0;
  // The counts here add up to ouvertes. An address is erased when it reaches zero, so the map does
  // not grow with past clients.
  std::map<std::string, std::size_t> parAdresse;
  // Weak references, so that the table never keeps a connection alive.
  std::unordered_map<const Correspondant*, std::weak_ptr<Correspondant>> comptees;
  int reserve = -1;  // a descriptor held back, given up to answer 503 when none is left
  // Optional, like the objects after it, so that the destructor can take them apart in the order
  // it needs.
  std::optional<net::io_context> io;
  std::optional<tcp::acceptor> accepteur;
  std::optional<net::steady_timer> reprise;
  std::optional<net::thread_pool> travail_;
  std::optional<net::thread_pool> hachages_;
  std::optional<net::thread_pool> tours_;
  std::atomic<std::size_t> hachagesEnAttente = 0;
};

Cadre::Cadre(Api& api, ReglagesDuCadre reglages) : interne_(std::make_unique<Interne>(api, std::move(reglages))) {}

Cadre::~Cadre() = default;

int Cadre::lier() {
  Interne& i = *interne_;
  const ReglagesDuCadre& r = i.reglages_;
  boost::system::error_code erreur;
  const auto adresse = net::ip::make_address(r.adresse, erreur);
  if (erreur) throw std::runtime_error("l'adresse " + r.adresse + " n'est pas lisible");
  const tcp::endpoint point(adresse, static_cast<unsigned short>(r.port));
  i.accepteur->open(point.protocol());
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
  i.accepteur->set_option(tcp::acceptor::reuse_address(true));
  i.accepteur->bind(point, erreur);
  if (erreur) throw std::runtime_error("l'adresse " + r.adresse + ":" + std::to_string(r.port) + " n'est pas libre");
  i.accepteur->listen(net::socket_base::max_listen_connections);
  i.accepteur->non_blocking(true);
  i.reserve = reserverUnDescripteur();
  // Read back from the socket, since with port 0 the system chooses.
  return i.accepteur->local_endpoint().port();
}

void Cadre::servir() {
  Interne& i = *interne_;
  i.accepter();
  std::vector<std::thread> reseau;
  // Starts at 1 because the calling thread is a network thread too: a setting of 2 creates one
  // more.
  for (std::size_t n = 1; n < i.reglages_.filsDuReseau; ++n) reseau.emplace_back([&i] { i.tourner(); });
  i.tourner();
  for (std::thread& fil : reseau) fil.join();
}

void Cadre::arreter() {
  // Raised before the context stops, so that a callback still running neither accepts again nor
  // keeps a connection open. Stopping leaves pending callbacks unrun; the destructor disposes of
  // them.
  interne_->arrete_ = true;
  interne_->api.arreterLesFlux();
  interne_->io->stop();
}

}  // namespace ambrelune::serveur
