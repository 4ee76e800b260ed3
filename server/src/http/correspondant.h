// One client connection of the frame, on its own strand: it reads requests within their bounds, has
// each handled on the handlers' pool, writes the answers in order, and drives a sync stream's turns
// (on the pool) when a commit or its timer wakes it. No write ever waits on a thread: answers go out by
// pieces, each within the write timeout, and a stream's next turn begins only once the device took the
// last one, so that a client that does not read holds one turn's bytes at most. A body must arrive at
// the least rate (DEBIT_MIN_DU_CORPS once past the read timeout), and when every place is taken the
// frame gives the place of the connection that has waited longest without progress to a newcomer. It
// never throws out of a callback: an error ends this connection alone.
#pragma once

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "http/cadre.h"
#include "http/lecteur_de_requete.h"
#include "http/reponse_http.h"

namespace ambrelune::serveur {

// Bytes a second a body must bring, on average, once the read timeout has passed.
inline constexpr std::size_t DEBIT_MIN_DU_CORPS = 512;

class Correspondant;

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
  // The counted connection is over (its place was not given to another).
  virtual void quitter(const Correspondant& correspondant) = 0;
};

class Correspondant : public std::enable_shared_from_this<Correspondant> {
 public:
  using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::strand<boost::asio::io_context::executor_type>>;

  // `comptee`: the frame counted it, and is told when it ends.
  Correspondant(Accueil& accueil, Socket socket, std::string adresse, bool comptee);
  ~Correspondant();

  const std::string& adresse() const { return adresse_; }
  void commencer();
  // Answers the frame's refusal and closes, reading nothing.
  void refuser(int statut);

  // From any thread, for the frame looking for a place to give: whether the connection waits on its
  // client (idle, or reading a request), and since when it has had nothing from it.
  bool attendSonClient() const { return attendSonClient_; }
  std::chrono::steady_clock::time_point derniereAvancee() const {
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(derniereAvancee_.load()));
  }
  // The frame gave its place to another: no longer counted, it answers 503 and closes.
  void evincer();

 private:
  enum class Phase { attente, entetes, corps, traitement, flux, fin };
  struct Envoi {
    std::string octets;
    std::function<void(bool)> ensuite;
  };

  void passerA(Phase phase);
  void avancer();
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
  void envoyer(std::string octets, std::function<void(bool)> ensuite = {});
  void envoyerLaSuite();
  // Answers the frame's refusal, then reads and drops what still comes for a moment, and closes.
  void finir(int statut);
  void fermer();

  Accueil& accueil_;
  Socket socket_;
  std::string adresse_;
  std::atomic<bool> comptee_;
  LecteurDeRequete lecteur_;
  std::array<char, 4096> tampon_;
  boost::asio::steady_timer echeance_;
  boost::asio::steady_timer echeanceDEcriture_;
  Phase phase_ = Phase::attente;
  std::chrono::steady_clock::time_point debutDuCorps_;
  std::size_t octetsDuCorps_ = 0;
  std::deque<Envoi> envois_;
  std::size_t dejaEcrits_ = 0;  // of the first of `envois_`
  std::shared_ptr<Suite> suite_;
  bool tourEnCours_ = false;
  bool lectureEnCours_ = false;
  std::atomic<bool> fermee_ = false;
  std::atomic<bool> attendSonClient_ = true;
  std::atomic<std::chrono::steady_clock::duration::rep> derniereAvancee_;
};

}  // namespace ambrelune::serveur
