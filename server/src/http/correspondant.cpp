#include "http/correspondant.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <future>
#include <iostream>
#include <utility>

namespace ambrelune::serveur {

namespace net = boost::asio;

namespace {

// A stream's turn hands its bytes to the socket by pieces of this size at most, waiting for each.
constexpr std::size_t PIECE_DU_FLUX = 64 * 1024;
// After a refusal, what the client still sends is read and dropped this long, so that it reads the answer.
constexpr auto FIN_EN_DOUCEUR = std::chrono::seconds(1);

}  // namespace

Correspondant::Correspondant(Accueil& accueil, Socket socket, std::string adresse, bool comptee)
    : accueil_(accueil),
      socket_(std::move(socket)),
      adresse_(std::move(adresse)),
      comptee_(comptee),
      lecteur_(accueil.reglages().corpsMax),
      echeance_(socket_.get_executor()),
      echeanceDEcriture_(socket_.get_executor()) {}

Correspondant::~Correspondant() {
  if (comptee_) accueil_.quitter(adresse_);
}

void Correspondant::commencer() {
  armer(accueil_.reglages().lecture);
  lire();
}

void Correspondant::refuser(int statut) { finir(statut); }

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
  switch (phase_) {
    case Phase::fin:  // dropped
      return lire();
    case Phase::flux:  // a stream's client sends nothing: it is gone, or misbehaves
      return fermer();
    case Phase::traitement:
      return;
    case Phase::attente:
      phase_ = Phase::entetes;
      armer(accueil_.reglages().lecture);  // the whole header block within this time
      break;
    case Phase::entetes:
    case Phase::corps:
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
  if (phase_ == Phase::entetes && lecteur_.entetesLus()) phase_ = Phase::corps;
  if (phase_ == Phase::corps) armer(accueil_.reglages().lecture);  // each wait for the body's bytes
  if (lecteur_.attendUnFeuVert()) envoyer(std::string(FEU_VERT));
  lire();
}

void Correspondant::traiter() {
  phase_ = Phase::traitement;
  echeance_.cancel();
  const bool garder = lecteur_.garderOuverte() && !accueil_.arrete();
  Requete requete = std::move(lecteur_.requete());
  requete.adresse = adresse_;
  const bool preflight = requete.methode == "OPTIONS";
  EntetesDeReponse cors = accueil_.entetesCors(lecteur_.entete("Origin"), preflight);
  if (preflight) return repondre(reponseSansContenu(), false, garder, std::move(cors));
  const bool tete = requete.methode == "HEAD";
  accueil_.traiter(std::move(requete), [self = shared_from_this(), tete, garder, cors = std::move(cors)](Reponse reponse) {
    net::post(self->socket_.get_executor(), [self, reponse = std::move(reponse), tete, garder, cors]() mutable {
      self->repondre(std::move(reponse), tete, garder, std::move(cors));
    });
  });
}

void Correspondant::repondre(Reponse reponse, bool tete, bool garder, EntetesDeReponse cors) {
  if (fermee_) return;
  if (reponse.suite && !tete) {
    envoyer(enteteDeReponse(reponse, std::nullopt, false, cors));
    phase_ = Phase::flux;
    suite_ = std::move(reponse.suite);
    lire();  // only to see the client leave
    return declencherTour();
  }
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
  if (!lecteur_.commencee()) {
    phase_ = Phase::attente;
    armer(accueil_.reglages().garderOuverte);
    return lire();
  }
  // A request sent after the last one, before its answer.
  phase_ = Phase::entetes;
  armer(accueil_.reglages().lecture);
  lireLaSuite(lecteur_.recevoir({}));
}

void Correspondant::declencherTour() {
  if (tourEnCours_ || fermee_ || !suite_ || phase_ != Phase::flux) return;
  tourEnCours_ = true;
  echeance_.cancel();
  accueil_.executerUnTour([self = shared_from_this(), suite = suite_]() mutable { self->tour(std::move(suite)); });
}

void Correspondant::tour(std::shared_ptr<Suite> suite) {
  std::string lot;
  bool encore = false;
  try {
    encore = suite->continuer([&](std::string_view octets) {
      if (fermee_) return false;
      lot.append(octets);
      return lot.size() < PIECE_DU_FLUX || envoyerEnAttendant(std::exchange(lot, {}));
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
      self->phase_ = Phase::fin;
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

bool Correspondant::envoyerEnAttendant(std::string octets) {
  auto fait = std::make_shared<std::promise<bool>>();
  auto envoye = fait->get_future();
  net::post(socket_.get_executor(), [self = shared_from_this(), octets = morceau(octets), fait]() mutable {
    self->envoyer(std::move(octets), [fait](bool ok) { fait->set_value(ok); });
  });
  while (envoye.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    if (accueil_.arrete() || fermee_) return false;
  }
  return envoye.get();
}

void Correspondant::attendreLeTour() {
  if (fermee_ || !suite_) return;
  std::chrono::milliseconds delai;
  try {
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
  phase_ = Phase::fin;
  const Reponse refus = refusDuCadre(statut);
  envoyer(enteteDeReponse(refus, refus.corps.size(), true, accueil_.entetesCors(lecteur_.entete("Origin"), false)) +
              refus.corps,
          [self = shared_from_this()](bool envoye) {
            if (!envoye) return;
            boost::system::error_code erreur;
            self->socket_.shutdown(net::socket_base::shutdown_send, erreur);
            self->armer(FIN_EN_DOUCEUR);
            self->lire();
          });
}

void Correspondant::envoyer(std::string octets, std::function<void(bool)> ensuite) {
  if (fermee_) {
    if (ensuite) ensuite(false);
    return;
  }
  envois_.push_back({std::move(octets), std::move(ensuite)});
  if (envois_.size() == 1) envoyerLaTete();
}

void Correspondant::envoyerLaTete() {
  echeanceDEcriture_.expires_after(accueil_.reglages().ecriture);
  echeanceDEcriture_.async_wait([self = shared_from_this()](boost::system::error_code erreur) {
    if (!erreur && self->echeanceDEcriture_.expiry() <= std::chrono::steady_clock::now()) self->fermer();
  });
  net::async_write(socket_, net::buffer(envois_.front().octets),
                   [self = shared_from_this()](boost::system::error_code erreur, std::size_t) {
                     self->echeanceDEcriture_.cancel();
                     Envoi fait = std::move(self->envois_.front());
                     self->envois_.pop_front();
                     if (erreur || self->fermee_) {
                       self->fermer();
                       std::deque<Envoi> restants = std::exchange(self->envois_, {});
                       if (fait.ensuite) fait.ensuite(false);
                       for (Envoi& envoi : restants) {
                         if (envoi.ensuite) envoi.ensuite(false);
                       }
                       return;
                     }
                     // The next write starts before the callback, which may queue one more.
                     if (!self->envois_.empty()) self->envoyerLaTete();
                     if (fait.ensuite) fait.ensuite(true);
                   });
}

void Correspondant::fermer() {
  if (fermee_.exchange(true)) return;
  phase_ = Phase::fin;
  boost::system::error_code erreur;
  echeance_.cancel();
  echeanceDEcriture_.cancel();
  socket_.shutdown(net::socket_base::shutdown_both, erreur);
  socket_.close(erreur);
  suite_.reset();
}

}  // namespace ambrelune::serveur
