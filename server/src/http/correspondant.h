// One client connection of the frame, on its own strand: it reads requests within their bounds, has
// each handled on the handlers' pool, writes the answers in order, and drives a sync stream's turns
// (on the pool) when a commit or its timer wakes it. It never throws out of a callback: an error ends
// this connection alone.
#pragma once

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "http/cadre.h"
#include "http/lecteur_de_requete.h"
#include "http/reponse_http.h"

namespace ambrelune::serveur {

// What a connection needs of its frame.
class Accueil {
 public:
  virtual ~Accueil() = default;
  virtual const ReglagesDuCadre& reglages() const = 0;
  virtual bool arrete() const = 0;
  // Answers a request read on the pool that fits it, and gives the answer to `ensuite` there.
  virtual void traiter(Requete requete, std::function<void(Reponse)> ensuite) = 0;
  // Runs a stream's turn on the streams' pool.
  virtual void executerUnTour(std::function<void()> tour) = 0;
  // The CORS headers for a request's Origin; with the preflight's own when `preflight`.
  virtual EntetesDeReponse entetesCors(const std::optional<std::string>& origine, bool preflight) const = 0;
  // The connection from that address is over.
  virtual void quitter(const std::string& adresse) = 0;
};

class Correspondant : public std::enable_shared_from_this<Correspondant> {
 public:
  using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::strand<boost::asio::io_context::executor_type>>;

  // `comptee`: the frame counted it, and is told when it ends.
  Correspondant(Accueil& accueil, Socket socket, std::string adresse, bool comptee);
  ~Correspondant();

  void commencer();
  // Answers the frame's refusal and closes, reading nothing.
  void refuser(int statut);

 private:
  enum class Phase { attente, entetes, corps, traitement, flux, fin };
  struct Envoi {
    std::string octets;
    std::function<void(bool)> ensuite;
  };

  void armer(std::chrono::steady_clock::duration delai);
  void lire();
  void recu(std::string_view octets);
  void lireLaSuite(LecteurDeRequete::Etat etat);
  void traiter();
  void repondre(Reponse reponse, bool tete, bool garder, EntetesDeReponse cors);
  void requeteSuivante();
  void declencherTour();
  void tour(std::shared_ptr<Suite> suite);
  void attendreLeTour();
  bool envoyerEnAttendant(std::string octets);
  void envoyer(std::string octets, std::function<void(bool)> ensuite = {});
  void envoyerLaTete();
  // Answers the frame's refusal, then reads and drops what still comes for a moment, and closes.
  void finir(int statut);
  void fermer();

  Accueil& accueil_;
  Socket socket_;
  std::string adresse_;
  bool comptee_;
  LecteurDeRequete lecteur_;
  std::array<char, 4096> tampon_;
  boost::asio::steady_timer echeance_;
  boost::asio::steady_timer echeanceDEcriture_;
  Phase phase_ = Phase::attente;
  std::deque<Envoi> envois_;
  std::shared_ptr<Suite> suite_;
  bool tourEnCours_ = false;
  bool lectureEnCours_ = false;
  std::atomic<bool> fermee_ = false;
};

}  // namespace ambrelune::serveur
