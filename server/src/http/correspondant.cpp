/*
 * Carries one client connection from its first byte to its close, as a state machine over
 * asynchronous reads, writes and timers. Received bytes go through recu and lireLaSuite to
 * lecteur_; a complete request goes to the Accueil, and its answer comes back to repondre, which
 * sends it with a set length or starts a stream. A stream then goes round declencherTour, tour and
 * attendreLeTour. The phase decides what an expired timer or an incoming byte means. Results from
 * pool threads are posted to the socket's executor, and pending callbacks hold a shared reference
 * that keeps the object alive.
 */
#include "http/correspondant.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <iostream>
#include <utility>

namespace ambrelune::serveur {

namespace net = boost::asio;

namespace {

// An answer leaves by pieces of this size at most, each within the write timeout.
constexpr std::size_t PIECE_ECRITE = 64 * 1024;
// After a refusal, what the client still sends is read and dropped this long, so that it reads the answer.
constexpr auto FIN_EN_DOUCEUR = std::chrono::seconds(1);

// Steady clock, so that a change of the system's time does not alter which connection has waited
// longest.
std::chrono::steady_clock::duration::rep maintenant() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

}  // namespace

// The timers share the socket's executor, so their callbacks take turns with those of reads and
// writes.
Correspondant::Correspondant(Accueil& accueil, Socket socket, std::string adresse, bool comptee)
    : accueil_(accueil),
      socket_(std::move(socket)),
      adresse_(std::move(adresse)),
      comptee_(comptee),
      lecteur_(accueil.reglages().corpsMax),
      echeance_(socket_.get_executor()),
      echeanceDEcriture_(socket_.get_executor()),
      derniereAvancee_(maintenant()) {}

// A connection refused on arrival or already evicted has no place to give back.
Correspondant::~Correspondant() {
  if (comptee_) accueil_.quitter(*this);
}

void Correspondant::commencer() {
  armer(accueil_.reglages().lecture);
  lire();
}

void Correspondant::refuser(int statut) { finir(statut); }

void Correspondant::evincer() {
  // Cleared before anything else: faireUnePlace may hold the last reference, and a destructor
  // calling quitter there would wait for a mutex its own thread holds.
  comptee_ = false;
  net::post(socket_.get_executor(), [self = shared_from_this()] {
    // Things may have moved since the choice: a connection whose request has completed meanwhile
    // is left to answer, though its place is already given.
    if (self->fermee_ || !self->attendSonClient_) return;
    if (self->phase_ == Phase::attente) return self->fermer();  // an idle connection: nothing to answer
    self->finir(503);
  });
}

void Correspondant::passerA(Phase phase) {
  phase_ = phase;
  // This is what faireUnePlace consults: while a request is handled or a stream runs, the client
  // is not what holds things up, so the connection is not chosen.
  attendSonClient_ = phase == Phase::attente || phase == Phase::entetes || phase == Phase::corps;
}

void Correspondant::avancer() { derniereAvancee_ = maintenant(); }

// One timer serves every phase. Arming it cancels the wait before, and the phase at expiry, not at
// arming, decides what happens.
void Correspondant::armer(std::chrono::steady_clock::duration delai) {
  echeance_.expires_after(delai);
  echeance_.async_wait([self = shared_from_this()](boost::system::error_code erreur) {
    // Cancelled, or re-armed since it expired: nothing to do.
    if (erreur || self->echeance_.expiry() > std::chrono::steady_clock::now()) return;
    switch (self->phase_) {
      case Phase::entetes:
      case Phase::corps:
        self->finir(408);
        break;
      case Phase::flux:
        self->declencherTour();
        break;
      // An expiry already queued when traiter cancelled the timer can still arrive here without an
      // error.
      case Phase::traitement:
        break;
      case Phase::attente:
      case Phase::fin:
        self->fermer();
        break;
    }
  });
}

void Correspondant::lire() {
  // One read at a time: finir calls this while a read begun before the timeout or the eviction may
  // still be pending.
  if (lectureEnCours_ || fermee_) return;
  lectureEnCours_ = true;
  socket_.async_read_some(net::buffer(tampon_),
                          [self = shared_from_this()](boost::system::error_code erreur, std::size_t lus) {
                            self->lectureEnCours_ = false;
                            if (erreur) return self->fermer();
                            self->recu(std::string_view(self->tampon_.data(), lus));
                          });
}

void Correspondant::recu(std::string_view octets) {
  avancer();
  switch (phase_) {
    case Phase::fin:  // dropped
      return lire();
    case Phase::flux:  // a stream's client sends nothing: it is gone, or misbehaves
      return fermer();
    case Phase::traitement:
      return;
    case Phase::attente:
      passerA(Phase::entetes);
      armer(accueil_.reglages().lecture);  // the whole header block within this time
      break;
    case Phase::corps:
      octetsDuCorps_ += octets.size();
      break;
    case Phase::entetes:
      break;
  }
  lireLaSuite(lecteur_.recevoir(octets));
}

void Correspondant::lireLaSuite(LecteurDeRequete::Etat etat) {
  switch (etat) {
    case LecteurDeRequete::Etat::refusee:
      return finir(lecteur_.statut());
    case LecteurDeRequete::Etat::lue:
      return traiter();
    case LecteurDeRequete::Etat::aSuivre:
      break;
  }
  if (phase_ == Phase::entetes && lecteur_.entetesLus()) {
    passerA(Phase::corps);
    debutDuCorps_ = std::chrono::steady_clock::now();
    // Body bytes that came along with the headers earn no extra time; only later reads do.
    octetsDuCorps_ = 0;
  }
  if (phase_ == Phase::corps) {
    // Each wait for the body's bytes within the read timeout, and the body in all within that timeout
    // and the time its bytes take at the least rate.
    const auto lecture = std::chrono::duration_cast<std::chrono::steady_clock::duration>(accueil_.reglages().lecture);
    // With a 10 s timeout, a body begun 4 s ago whose bytes are worth 3 s at the least rate must
    // end at 13 s: 9 s remain, less than 10, so the timer gets 9. Once that end has passed, the
    // timer expires at once and answers 408.
    const auto fin = debutDuCorps_ + lecture + std::chrono::milliseconds(octetsDuCorps_ * 1000 / DEBIT_MIN_DU_CORPS);
    armer(std::min(lecture, fin - std::chrono::steady_clock::now()));
  }
  // Goes through the same queue as the answers, so it leaves before the final one.
  if (lecteur_.attendUnFeuVert()) envoyer(std::string(FEU_VERT));
  lire();
}

void Correspondant::traiter() {
  passerA(Phase::traitement);
  echeance_.cancel();
  const bool garder = lecteur_.garderOuverte() && !accueil_.arrete();
  Requete requete = std::move(lecteur_.requete());
  requete.adresse = adresse_;
  const bool preflight = requete.methode == "OPTIONS";
  EntetesDeReponse cors = accueil_.entetesCors(lecteur_.entete("Origin"), preflight);
  // Every OPTIONS request is taken as a preflight and answered here, without the API or a pool.
  if (preflight) return repondre(reponseSansContenu(), false, garder, std::move(cors));
  const bool tete = requete.methode == "HEAD";
  accueil_.traiter(std::move(requete), [self = shared_from_this(), tete, garder, cors = std::move(cors)](Reponse reponse) {
    // The callback may run on a pool thread, or directly inside traiter when the hashing queue is
    // full; posting brings both cases back to the socket's executor.
    net::post(self->socket_.get_executor(), [self, reponse = std::move(reponse), tete, garder, cors]() mutable {
      self->repondre(std::move(reponse), tete, garder, std::move(cors));
    });
  });
}

void Correspondant::repondre(Reponse reponse, bool tete, bool garder, EntetesDeReponse cors) {
  if (fermee_) return;
  if (reponse.suite && !tete) {
    passerA(Phase::flux);
    suite_ = std::move(reponse.suite);
    envoyer(enteteDeReponse(reponse, std::nullopt, false, cors), [self = shared_from_this()](bool envoye) {
      if (envoye) self->declencherTour();
    });
    lire();  // only to see the client leave
    return;
  }
  // A HEAD request is told the length of the body that the next line leaves out.
  std::string octets = enteteDeReponse(reponse, reponse.suite ? 0 : reponse.corps.size(), !garder, cors);
  if (!tete) octets += reponse.corps;
  envoyer(std::move(octets), [self = shared_from_this(), garder](bool envoye) {
    if (!envoye) return;
    if (!garder) return self->fermer();
    self->requeteSuivante();
  });
}

void Correspondant::requeteSuivante() {
  lecteur_.suivante();
  // Starts the wait afresh: a long handling would otherwise make this connection look like the
  // slowest and the first to evict.
  avancer();
  if (!lecteur_.commencee()) {
    passerA(Phase::attente);
    armer(accueil_.reglages().garderOuverte);
    return lire();
  }
  // A request sent after the last one, before its answer.
  passerA(Phase::entetes);
  armer(accueil_.reglages().lecture);
  // The empty input makes the reader go on with the bytes it already holds.
  lireLaSuite(lecteur_.recevoir({}));
}

// A turn begins only once the last one's bytes are sent.
void Correspondant::declencherTour() {
  // A wake-up that comes during a turn or a write is dropped; attendreLeTour asks the stream again
  // once that is over.
  if (tourEnCours_ || fermee_ || !suite_ || phase_ != Phase::flux || !envois_.empty()) return;
  tourEnCours_ = true;
  echeance_.cancel();
  // The turn takes its own reference to the stream, because fermer may reset suite_ while a pool
  // thread is using it.
  accueil_.executerUnTour([self = shared_from_this(), suite = suite_]() mutable { self->tour(std::move(suite)); });
}

void Correspondant::tour(std::shared_ptr<Suite> suite) {
  std::string lot;
  bool encore = false;
  // An exception leaves encore false, so the stream ends as a finished one does: what lot holds is
  // sent, then the last chunk.
  try {
    encore = suite->continuer([&](std::string_view octets) {
      if (fermee_) return false;
      lot.append(octets);
      return true;
    });
  } catch (const std::exception& e) {
    std::cerr << "ambrelune-serveur : un flux s'est arrêté : " << e.what() << '\n';
  } catch (...) {
    std::cerr << "ambrelune-serveur : un flux s'est arrêté\n";
  }
  suite.reset();  // a stream over gives its place back here, off the network threads
  net::post(socket_.get_executor(), [self = shared_from_this(), lot = std::move(lot), encore]() mutable {
    self->tourEnCours_ = false;
    if (self->fermee_) return;
    if (!encore) {
      self->suite_.reset();
      self->passerA(Phase::fin);
      // A chunk of no bytes would itself mark the end of the body, so morceau is called only when
      // there is something to send.
      return self->envoyer((lot.empty() ? std::string() : morceau(lot)) + std::string(DERNIER_MORCEAU),
                           [self](bool) { self->fermer(); });
    }
    if (lot.empty()) return self->attendreLeTour();
    // The next wait begins once this turn's bytes left: a client that reads slowly slows its own stream.
    self->envoyer(morceau(lot), [self](bool envoye) {
      if (envoye) self->attendreLeTour();
    });
  });
}

void Correspondant::attendreLeTour() {
  if (fermee_ || !suite_) return;
  std::chrono::milliseconds delai;
  try {
    // Weak, because the connection owns the stream and a strong reference kept by the stream would
    // close a circle. The wake-up is posted, so the timer below is armed before the turn that
    // cancels it.
    delai = suite_->attendre([faible = weak_from_this()] {
      if (auto self = faible.lock()) net::post(self->socket_.get_executor(), [self] { self->declencherTour(); });
    });
  } catch (const std::exception& e) {
    std::cerr << "ambrelune-serveur : un flux s'est arrêté : " << e.what() << '\n';
    return fermer();
  }
  armer(delai);
}

void Correspondant::finir(int statut) {
  // Set before sending, so that bytes still arriving are dropped instead of parsed.
  passerA(Phase::fin);
  const Reponse refus = refusDuCadre(statut);
  envoyer(enteteDeReponse(refus, refus.corps.size(), true, accueil_.entetesCors(lecteur_.entete("Origin"), false)) +
              refus.corps,
          [self = shared_from_this()](bool envoye) {
            if (!envoye) return;
            boost::system::error_code erreur;
            // Only the sending side closes: closing the whole socket with bytes unread can make
            // TCP reset the connection and lose the answer.
            self->socket_.shutdown(net::socket_base::shutdown_send, erreur);
            self->armer(FIN_EN_DOUCEUR);
            self->lire();
          });
}

// Bytes leave in the order of the calls. A given ensuite runs once: with true when its last byte
// is written, with false when the connection closes first.
void Correspondant::envoyer(std::string octets, std::function<void(bool)> ensuite) {
  if (fermee_) {
    if (ensuite) ensuite(false);
    return;
  }
  envois_.push_back({std::move(octets), std::move(ensuite)});
  // With more than one in the queue a write is already running, and its callback takes the next;
  // overlapping writes would mix their bytes.
  if (envois_.size() == 1) envoyerLaSuite();
}

// The next piece of the first answer waiting; a client that takes none of it within the write timeout
// is closed.
void Correspondant::envoyerLaSuite() {
  const std::string& octets = envois_.front().octets;
  // An answer of 150 KiB goes as 65536, 65536 and 22528 bytes, each with its own timeout, so a
  // slow client that keeps taking them is not cut off.
  const std::size_t piece = std::min(PIECE_ECRITE, octets.size() - dejaEcrits_);
  echeanceDEcriture_.expires_after(accueil_.reglages().ecriture);
  echeanceDEcriture_.async_wait([self = shared_from_this()](boost::system::error_code erreur) {
    if (!erreur && self->echeanceDEcriture_.expiry() <= std::chrono::steady_clock::now()) self->fermer();
  });
  net::async_write(socket_, net::buffer(octets.data() + dejaEcrits_, piece),
                   [self = shared_from_this()](boost::system::error_code erreur, std::size_t ecrits) {
                     self->echeanceDEcriture_.cancel();
                     if (erreur || self->fermee_) {
                       self->fermer();
                       self->dejaEcrits_ = 0;
                       // Moved out of the member first, so the callbacks run with the queue
                       // already empty.
                       std::deque<Envoi> restants = std::exchange(self->envois_, {});
                       for (Envoi& envoi : restants) {
                         if (envoi.ensuite) envoi.ensuite(false);
                       }
                       return;
                     }
                     self->dejaEcrits_ += ecrits;
                     if (self->dejaEcrits_ < self->envois_.front().octets.size()) return self->envoyerLaSuite();
                     Envoi fait = std::move(self->envois_.front());
                     self->envois_.pop_front();
                     self->dejaEcrits_ = 0;
                     // The next write starts before the callback, which may queue one more.
                     if (!self->envois_.empty()) self->envoyerLaSuite();
                     if (fait.ensuite) fait.ensuite(true);
                   });
}

void Correspondant::fermer() {
  // Only the first call acts. The queue is left alone, since an unfinished write still points at
  // its bytes; that write's callback sees the closure and empties it.
  if (fermee_.exchange(true)) return;
  passerA(Phase::fin);
  boost::system::error_code erreur;
  // A cancelled wait gives up its shared reference once its callback has run, which lets the
  // object be destroyed.
  echeance_.cancel();
  echeanceDEcriture_.cancel();
  socket_.shutdown(net::socket_base::shutdown_both, erreur);
  socket_.close(erreur);
  suite_.reset();
}

}  // namespace ambrelune::serveur
