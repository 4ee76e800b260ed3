// A loopback relay between a device and the server, for the tests that kill the server in the middle
// of an upload: it passes every connection through both ways, and, once armed, cuts the next upload
// (POST /api/sync/remontee) at the chosen moment: it kills the server and closes the device's
// connection, so that the device never hears an answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace ambrelune::serveur {

enum class Coupure {
  aucune,
  pendantLaRequete,  // the server dies with half of the request received: it decided nothing
  apresLaDecision,   // the server dies as its answer leaves: the lot is decided, the device does not know
};

class Relais {
 public:
  Relais(int portDuServeur, std::function<void()> tuerLeServeur)
      : portDuServeur_(portDuServeur), tuer_(std::move(tuerLeServeur)) {
    ecoute_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse = boucle(0);
    if (bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || listen(ecoute_, 16) != 0) {
      throw std::runtime_error("le relais ne peut pas écouter");
    }
    socklen_t taille = sizeof adresse;
    getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille);
    port_ = ntohs(adresse.sin_port);
    accueil_ = std::thread([this] { accueillir(); });
  }
  ~Relais() {
    shutdown(ecoute_, SHUT_RDWR);
    close(ecoute_);
    accueil_.join();
    std::lock_guard verrou(mutex_);
    for (std::thread& fil : connexions_) fil.join();
  }
  Relais(const Relais&) = delete;
  Relais& operator=(const Relais&) = delete;

  int port() const { return port_; }
  void armer(Coupure coupure) { coupure_ = coupure; }

 private:
  static sockaddr_in boucle(int port) {
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return adresse;
  }

  void accueillir() {
    while (true) {
      const int appareil = accept(ecoute_, nullptr, nullptr);
      if (appareil < 0) return;
      std::lock_guard verrou(mutex_);
      connexions_.emplace_back([this, appareil] { relayer(appareil); });
    }
  }

  void relayer(int appareil) {
    const int serveur = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse = boucle(portDuServeur_);
    if (connect(serveur, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
      close(serveur);
      close(appareil);
      return;
    }
    Coupure coupure = Coupure::aucune;
    bool premier = true;
    char tampon[65536];
    pollfd attentes[2] = {{appareil, POLLIN, 0}, {serveur, POLLIN, 0}};
    while (poll(attentes, 2, -1) > 0) {
      if (attentes[0].revents) {
        const ssize_t lus = read(appareil, tampon, sizeof tampon);
        if (lus <= 0) break;
        if (premier && std::string_view(tampon, static_cast<std::size_t>(lus)).starts_with("POST /api/sync/remontee")) {
          coupure = coupure_.exchange(Coupure::aucune);
        }
        premier = false;
        if (coupure == Coupure::pendantLaRequete) {
          write(serveur, tampon, static_cast<std::size_t>(lus) / 2);
          tuer_();
          break;
        }
        if (write(serveur, tampon, static_cast<std::size_t>(lus)) != lus) break;
      }
      if (attentes[1].revents) {
        const ssize_t lus = read(serveur, tampon, sizeof tampon);
        if (lus <= 0) break;
        if (coupure == Coupure::apresLaDecision) {
          tuer_();
          break;
        }
        if (write(appareil, tampon, static_cast<std::size_t>(lus)) != lus) break;
      }
    }
    close(serveur);
    close(appareil);
  }

  int portDuServeur_;
  std::function<void()> tuer_;
  int ecoute_ = -1;
  int port_ = 0;
  std::atomic<Coupure> coupure_ = Coupure::aucune;
  std::thread accueil_;
  std::mutex mutex_;
  std::vector<std::thread> connexions_;
};

}  // namespace ambrelune::serveur
