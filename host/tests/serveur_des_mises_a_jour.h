// A stand-in for the update server on loopback: /latest.json and the published file, as the test sets
// them. For the window tests it can also hold the file back until the page has called /tic a number of
// times, so that a preparation is seen to leave the page running.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "serveur_en_fil.h"

namespace ambrelune::essai {

// Where the host's test build looks for its updates.
inline constexpr int PORT_DES_MISES_A_JOUR_DE_L_ESSAI = 4701;

struct Publie {
  int statutDuManifeste = 204;
  std::string version;
  std::string signature;
  int statutDuFichier = 200;
  std::vector<std::uint8_t> fichier;
  bool sansLongueur = false;  // sent in chunks, its size not announced
};

class ServeurDesMisesAJour {
 public:
  // On the given port of 127.0.0.1, or on a free one.
  explicit ServeurDesMisesAJour(int port = 0);

  std::string adresse(const std::string& chemin) const;
  void publier(Publie publie);
  // Requests for the manifest and the file.
  int requetes() const;
  void retenirLeFichierJusquA(int tics);
  int tics() const;

 private:
  mutable std::mutex verrou_;
  std::condition_variable ticRecu_;
  Publie publie_;
  int requetes_ = 0;
  int ticsAttendus_ = 0;
  int tics_ = 0;
  httplib::Server serveur_;
  int port_ = 0;
  std::optional<ServeurEnFil> fil_;
};

}  // namespace ambrelune::essai
