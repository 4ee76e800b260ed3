/*
 * Serves an update manifest and a program file over loopback HTTP, from what the test last
 * published, and counts the calls received. The handlers run on httplib's threads while the test
 * publishes and reads counters from its own, so that shared state stays under one mutex. The
 * constructor registers the routes, binds the port and only then starts the listening thread.
 */
#include "serveur_des_mises_a_jour.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ambrelune::essai {

// A bound on how long the file is held back, should the page never call.
constexpr auto ATTENTE_MAXIMALE_DES_TICS = std::chrono::seconds(30);

ServeurDesMisesAJour::ServeurDesMisesAJour(int port) {
  serveur_.Get("/latest.json", [this](const httplib::Request&, httplib::Response& reponse) {
    const std::lock_guard garde(verrou_);
    ++requetes_;
    reponse.status = publie_.statutDuManifeste;
    if (reponse.status == 200) {
      reponse.set_content(nlohmann::json{{"version", publie_.version}, {"url", adresse("/ambrelune-poste")},
                                         {"signature", publie_.signature}}.dump(),
                          "application/json");
    } else if (reponse.status != 204) {
      reponse.set_content("Erreur", "text/plain");
    }
  });
  serveur_.Get("/ambrelune-poste", [this](const httplib::Request&, httplib::Response& reponse) {
    std::unique_lock garde(verrou_);
    ++requetes_;
    // The wait releases the mutex, so /tic can still count and wake it. With 3 ticks asked, the
    // third call lets the file go; with the default 0 it leaves at once.
    ticRecu_.wait_for(garde, ATTENTE_MAXIMALE_DES_TICS, [this] { return tics_ >= ticsAttendus_; });
    reponse.status = publie_.statutDuFichier;
    // The chunk provider runs after this handler has returned and released the mutex, so it
    // carries its own copy of the bytes. A body of 1200 bytes goes out as 512, 512 and 176.
    const std::string corps(publie_.fichier.begin(), publie_.fichier.end());
    if (!publie_.sansLongueur) return reponse.set_content(corps, "application/octet-stream");
    reponse.set_chunked_content_provider("application/octet-stream", [corps](std::size_t, httplib::DataSink& sortie) {
      constexpr std::size_t MORCEAU = 512;
      for (std::size_t i = 0; i < corps.size(); i += MORCEAU) {
        sortie.write(corps.data() + i, std::min(MORCEAU, corps.size() - i));
      }
      sortie.done();
      return true;
    });
  });
  serveur_.Get("/tic", [this](const httplib::Request&, httplib::Response&) {
    const std::lock_guard garde(verrou_);
    ++tics_;
    ticRecu_.notify_all();
  });
  if (port == 0) {
    port_ = serveur_.bind_to_any_port("127.0.0.1");
  } else if (serveur_.bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  if (port_ <= 0) throw std::runtime_error("le serveur des mises à jour n'a pas de port");
  // Last, because handlers read port_ through adresse() without the mutex: it must be final before
  // a request can arrive.
  fil_.emplace(serveur_);
}

std::string ServeurDesMisesAJour::adresse(const std::string& chemin) const {
  return "http://127.0.0.1:" + std::to_string(port_) + chemin;
}

void ServeurDesMisesAJour::publier(Publie publie) {
  const std::lock_guard garde(verrou_);
  publie_ = std::move(publie);
}

int ServeurDesMisesAJour::requetes() const {
  const std::lock_guard garde(verrou_);
  return requetes_;
}

void ServeurDesMisesAJour::retenirLeFichierJusquA(int tics) {
  const std::lock_guard garde(verrou_);
  ticsAttendus_ = tics;
}

int ServeurDesMisesAJour::tics() const {
  const std::lock_guard garde(verrou_);
  return tics_;
}

}  // namespace ambrelune::essai
