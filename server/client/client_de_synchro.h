// A device's synchronisation, natively (the tests and the benchmark): the input/output and the timers
// around the engine's protocol core (localdb::Base). It asks a download credential, opens the stream
// from the last applied position and hands its bytes to the engine, and uploads the queue one lot at a
// time in entry order while connected. A failed connection or upload is tried again after 5 s, uploads
// are spaced by at least 1 s, a connection not answered within 30 s is given up: all measured on the
// clock it is given, so that a test moves time instead of waiting. The stream is read by a thread of
// its own; everything else happens in tourner(), on the caller's thread, the engine's one owner. A
// stream given up is left to its thread, which touches nothing but its own reception and ends with
// its connection.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "horloge.h"
#include "localdb/base.h"

namespace httplib {
class Client;
}

namespace ambrelune::serveur {

inline constexpr std::chrono::seconds NOUVEL_ESSAI{5};
inline constexpr std::chrono::seconds ESPACEMENT_DES_ENVOIS{1};
inline constexpr std::chrono::seconds ABANDON_DE_CONNEXION{30};

struct ReglagesDuClient {
  std::string adresseApi;      // "http://127.0.0.1:8080"
  std::string adresseSynchro;  // where the stream is opened
  std::string hote;            // the Host header, which names the company
  std::string jetonDeSession;
  bool emetteur = false;
};

class ClientDeSynchro {
 public:
  ClientDeSynchro(localdb::Base& base, ReglagesDuClient reglages, const Horloge& horloge);
  ~ClientDeSynchro();
  ClientDeSynchro(const ClientDeSynchro&) = delete;
  ClientDeSynchro& operator=(const ClientDeSynchro&) = delete;

  // One turn at the clock's time: connects when due, applies what the stream brought, uploads the
  // next lot when due.
  void tourner();
  // Blocks until the stream brings bytes, answers or ends, or until `delai` of real time: how a test
  // waits for the network without sleeping blindly. False when nothing came.
  bool attendreLeReseau(std::chrono::milliseconds delai);

  bool connecte() const { return etat_ == Etat::connecte; }
  bool enConnexion() const { return etat_ == Etat::enConnexion; }
  // The server answered 401 to the session: nothing more is tried.
  bool sessionTerminee() const { return etat_ == Etat::sessionTerminee; }

 private:
  enum class Etat { deconnecte, enConnexion, connecte, sessionTerminee };

  void connecter(Instant maintenant);
  void fermerLeFlux();
  void remonter(Instant maintenant);

  localdb::Base& base_;
  ReglagesDuClient reglages_;
  const Horloge& horloge_;
  Etat etat_ = Etat::deconnecte;
  Instant prochaineConnexion_{};
  Instant debutDeConnexion_{};
  Instant prochainEnvoi_{};

  // Shared with the stream's thread.
  struct Reception {
    std::mutex mutex;
    std::condition_variable signal;
    std::string octets;
    std::optional<int> statut;  // of the stream's answer, once it came
    bool fini = false;
    bool arret = false;
  };
  std::shared_ptr<Reception> reception_;
  std::shared_ptr<httplib::Client> flux_;
};

}  // namespace ambrelune::serveur
