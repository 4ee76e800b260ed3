// What the sync streams of this server share: their settings, the count of those open (capped per
// company, per account, per device and in all, so that no one fills the places of others), and the
// order to stop when the server stops.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localdb/protocole.h"
#include "stockage/base_societe.h"

namespace ambrelune::serveur {

struct ReglagesDuFlux {
  // Nothing sent for this long: a keep-alive line.
  std::chrono::milliseconds veille{std::chrono::seconds(localdb::protocole::INTERVALLE_DE_VEILLE_S)};
  // An idle stream looks this often for commits this process did not announce (administration commands).
  std::chrono::milliseconds relance{std::chrono::seconds(1)};
  std::size_t auPlus = 4096;
  std::size_t parSociete = 32;
  std::size_t parAppareil = 4;
  std::size_t parCompte = 8;
  // A pass is cut by a step about every this many bytes (protocole.h).
  std::size_t etape = localdb::protocole::ETAPE_DU_FLUX;
};

class Diffusion : public std::enable_shared_from_this<Diffusion> {
 public:
  explicit Diffusion(ReglagesDuFlux reglages = {}) : reglages_(reglages) {}
  const ReglagesDuFlux& reglages() const { return reglages_; }

  // One open stream: its place is given back when it is destroyed.
  class Place {
   public:
    Place(std::shared_ptr<Diffusion> diffusion, BaseSociete* societe, std::string appareilId,
          std::string utilisateurId);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    std::shared_ptr<Diffusion> diffusion_;
    BaseSociete* societe_;
    std::string appareilId_;
    std::string utilisateurId_;
  };

  // A place for one more stream of that company, device and account, or none when a cap is reached.
  std::unique_ptr<Place> prendrePlace(BaseSociete* societe, std::string_view appareilId,
                                      std::string_view utilisateurId);

  // Wakes the open streams, which then end.
  void arreter();
  bool arretee() const { return arretee_; }

 private:
  void rendre(BaseSociete* societe, const std::string& appareilId, const std::string& utilisateurId);

  ReglagesDuFlux reglages_;
  std::mutex mutex_;
  std::size_t ouverts_ = 0;
  std::map<BaseSociete*, std::size_t> parSociete_;
  std::map<std::pair<BaseSociete*, std::string>, std::size_t> parAppareil_;
  std::map<std::pair<BaseSociete*, std::string>, std::size_t> parCompte_;
  std::atomic<bool> arretee_ = false;
};

}  // namespace ambrelune::serveur
