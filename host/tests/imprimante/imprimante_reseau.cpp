/*
 * Plays a raw network printer with a plain TCP socket on the loopback interface. The constructor
 * binds and listens, after which the kernel queues connections by itself, so a sender may connect
 * before recevoir is called. Each recevoir takes one queued connection and reads it to its end
 * under a single deadline.
 */
#include "imprimante_reseau.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace ambrelune::hote {
namespace {

using Horloge = std::chrono::steady_clock;

// A socket bound to a free loopback port; its port in `port`.
int lierUnPortLibre(int& port) {
  // Close-on-exec keeps the socket out of programs the tests start, such as cupsd.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof adresse;
  // The port is still zero at bind, which asks the kernel to choose one; getsockname then reads
  // the choice back into the same structure.
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), taille) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
    throw std::runtime_error("aucun port libre sur 127.0.0.1");
  }
  port = ntohs(adresse.sin_port);
  return fd;
}

// Waits until `fd` can be read, at most until `limite`.
bool attendreDeQuoiLire(int fd, Horloge::time_point limite) {
  // Recomputed at each call, so waits share one budget: if the connection comes after 15 of 20
  // seconds, 5 remain for reading.
  const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Horloge::now());
  if (reste.count() <= 0) return false;
  pollfd attente{fd, POLLIN, 0};
  return ::poll(&attente, 1, static_cast<int>(reste.count())) == 1;
}

}  // namespace

ImprimanteReseau::ImprimanteReseau() : ecoute_(lierUnPortLibre(port_)) {
  if (::listen(ecoute_, 8) != 0) throw std::runtime_error("écoute impossible sur " + adresse());
}

ImprimanteReseau::~ImprimanteReseau() { ::close(ecoute_); }

std::string ImprimanteReseau::adresse() const { return "127.0.0.1:" + std::to_string(port_); }

std::string ImprimanteReseau::uri() const { return "socket://" + adresse(); }

std::vector<std::uint8_t> ImprimanteReseau::recevoir(std::chrono::milliseconds delai) {
  const auto limite = Horloge::now() + delai;
  if (!attendreDeQuoiLire(ecoute_, limite)) throw std::runtime_error("aucun travail reçu sur " + adresse());
  const int connexion = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
  std::vector<std::uint8_t> recus;
  std::uint8_t tampon[65536];
  while (attendreDeQuoiLire(connexion, limite)) {
    const ssize_t lus = ::read(connexion, tampon, sizeof tampon);
    // A read of zero bytes is the sender's close, which marks the end of a raw job.
    if (lus <= 0) {
      ::close(connexion);
      return recus;
    }
    recus.insert(recus.end(), tampon, tampon + lus);
  }
  ::close(connexion);
  throw std::runtime_error("travail inachevé sur " + adresse() + " après " + std::to_string(recus.size()) + " octets");
}

// The port is released before returning and nothing reserves it, so callers should use the number
// promptly.
int portFerme() {
  int port = 0;
  ::close(lierUnPortLibre(port));
  return port;
}

}  // namespace ambrelune::hote
