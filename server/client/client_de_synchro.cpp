/*
 * Keeps a local database in step with the server, downloading through a long-lived stream and
 * uploading one lot at a time. The caller drives it by calling tourner repeatedly, with
 * attendreLeReseau to wait between turns. A detached thread runs the stream's GET and shares only
 * a mutex-guarded Reception and the HTTP client; the state and the database stay with the calling
 * thread. A stream failure leads back to deconnecte and a later retry, while a 401 on a token
 * request or an upload ends in sessionTerminee, which tourner never leaves.
 */
#include "client_de_synchro.h"

#include <httplib.h>

#include <thread>

#include "pont/appel.h"
#include "socle/versions.h"

namespace ambrelune::serveur {

namespace {

std::shared_ptr<httplib::Client> clientVers(const std::string& adresse) {
  auto client = std::make_shared<httplib::Client>(adresse);
  client->set_connection_timeout(ABANDON_DE_CONNEXION);
  // This limits the silence between two reads, not the whole response, so a stream lasts as long
  // as data keeps arriving in time.
  client->set_read_timeout(ABANDON_DE_CONNEXION);
  client->set_tcp_nodelay(true);
  return client;
}

// The token is a separate argument because API calls carry the session token and the stream
// carries the one obtained in connecter.
httplib::Headers entetes(const ReglagesDuClient& reglages, const std::string& jeton) {
  return {{"Host", reglages.hote},
          {std::string(socle::ENTETE_DE_VERSION), std::string(socle::VERSION)},
          {"Authorization", "Bearer " + jeton}};
}

}  // namespace

ClientDeSynchro::ClientDeSynchro(localdb::Base& base, ReglagesDuClient reglages, const Horloge& horloge)
    : base_(base), reglages_(std::move(reglages)), horloge_(horloge) {}

ClientDeSynchro::~ClientDeSynchro() { fermerLeFlux(); }

void ClientDeSynchro::tourner() {
  const Instant maintenant = horloge_.maintenant();
  if (etat_ == Etat::sessionTerminee) return;
  if (etat_ == Etat::deconnecte && maintenant >= prochaineConnexion_) connecter(maintenant);
  if (!reception_) return;

  std::string octets;
  bool fini = false;
  std::optional<int> statut;
  {
    std::lock_guard verrou(reception_->mutex);
    // Swapping empties the shared buffer in a moment, so the database work below runs without the
    // lock and doesn't hold up the network thread.
    octets.swap(reception_->octets);
    fini = reception_->fini;
    statut = reception_->statut;
  }
  bool echec = false;
  // The status is handled before the bytes, so data that came with a 200 is applied in this same
  // turn.
  if (etat_ == Etat::enConnexion && statut) {
    if (*statut == 200) {
      etat_ = Etat::connecte;
    } else {
      echec = true;
    }
  } else if (etat_ == Etat::enConnexion && maintenant - debutDeConnexion_ >= ABANDON_DE_CONNEXION) {
    echec = true;
  }
  if (!octets.empty() && etat_ == Etat::connecte) {
    echec = base_.recevoir(octets, enTexteIso(maintenant)).erreur.has_value();
  }
  // An end without a status means that no response came; an end while connected means that the
  // stream closed, after its last bytes were applied above.
  if (echec || (fini && !statut) || (fini && etat_ == Etat::connecte)) {
    fermerLeFlux();
    etat_ = Etat::deconnecte;
    prochaineConnexion_ = maintenant + NOUVEL_ESSAI;
    return;
  }
  if (etat_ == Etat::connecte && maintenant >= prochainEnvoi_) remonter(maintenant);
}

bool ClientDeSynchro::attendreLeReseau(std::chrono::milliseconds delai) {
  if (!reception_) return false;
  std::unique_lock verrou(reception_->mutex);
  return reception_->signal.wait_for(verrou, delai, [&] {
    // The status counts only while connecting: it stays set afterwards and would make every later
    // wait return at once.
    return !reception_->octets.empty() || reception_->fini || (etat_ == Etat::enConnexion && reception_->statut);
  });
}

void ClientDeSynchro::connecter(Instant maintenant) {
  // Set before the request, so each early return below also waits before the next try.
  prochaineConnexion_ = maintenant + NOUVEL_ESSAI;
  const Json corps = {{"dernierBon", base_.dernierBon(reglages_.emetteur)}};
  const auto reponse =
      clientVers(reglages_.adresseApi)
          ->Post(std::string(localdb::protocole::CHEMIN_DU_JETON), entetes(reglages_, reglages_.jetonDeSession),
                 pont::enTexte(corps), "application/json");
  if (reponse && reponse->status == 401) {
    etat_ = Etat::sessionTerminee;
    return;
  }
  // With exceptions off, malformed JSON gives a discarded value, which fails the is_object test
  // like any other bad answer.
  const Json lu = reponse && reponse->status == 200 ? Json::parse(reponse->body, nullptr, false) : Json();
  if (!lu.is_object() || !lu.contains("jeton") || !lu["jeton"].is_string()) return;

  base_.commencerDescente();
  const auto position = base_.etat().position;
  std::string chemin(localdb::protocole::CHEMIN_DU_FLUX);
  if (position) chemin += "?" + std::string(localdb::protocole::PARAMETRE_DEPUIS) + "=" + *position;
  const httplib::Headers entetesDuFlux = entetes(reglages_, lu["jeton"].get<std::string>());
  // Each connection gets its own Reception, so a former thread that is still finishing can't mix
  // its bytes into the new stream.
  reception_ = std::make_shared<Reception>();
  flux_ = clientVers(reglages_.adresseSynchro);
  etat_ = Etat::enConnexion;
  debutDeConnexion_ = maintenant;
  // Captures copies and shared pointers, never this, so the thread may outlive the object.
  std::thread([reception = reception_, flux = flux_, chemin, entetesDuFlux] {
    const auto signaler = [&](auto&& changer) {
      {
        std::lock_guard verrou(reception->mutex);
        changer();
      }
      reception->signal.notify_all();
    };
    flux->Get(
        chemin, entetesDuFlux,
        [&](const httplib::Response& reponse) {
          signaler([&] { reception->statut = reponse.status; });
          return reponse.status == 200;
        },
        [&](const char* donnees, std::size_t taille) {
          bool arret = false;
          signaler([&] {
            reception->octets.append(donnees, taille);
            arret = reception->arret;
          });
          return !arret;
        });
    signaler([&] { reception->fini = true; });
  }).detach();
}

void ClientDeSynchro::fermerLeFlux() {
  if (!reception_) return;
  {
    std::lock_guard verrou(reception_->mutex);
    reception_->arret = true;
  }
  // The flag alone would be seen only when more data arrives; stop also interrupts a read in
  // progress. The resets drop this side's references, and the thread keeps its own until it ends.
  flux_->stop();
  flux_.reset();
  reception_.reset();
}

void ClientDeSynchro::remonter(Instant maintenant) {
  const auto remontee = base_.prochaineRemontee(reglages_.emetteur);
  if (!remontee) return;
  const auto reponse =
      clientVers(reglages_.adresseApi)
          ->Post(std::string(localdb::protocole::CHEMIN_DE_REMONTEE), entetes(reglages_, reglages_.jetonDeSession),
                 pont::enTexte(remontee->corps), "application/json");
  if (reponse && reponse->status == 401) {
    fermerLeFlux();
    etat_ = Etat::sessionTerminee;
    return;
  }
  const bool decide =
      reponse && reponse->status == 200 && base_.remonteeRepondue(remontee->lot.lot, reponse->body).has_value();
  // An answer that the database can't use delays the next upload as a failed request does, without
  // closing the stream.
  prochainEnvoi_ = maintenant + (decide ? std::chrono::seconds(ESPACEMENT_DES_ENVOIS) : NOUVEL_ESSAI);
}

}  // namespace ambrelune::serveur
