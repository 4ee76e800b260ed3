// One device's sync stream, after its first answer: every change after its position (a long pass cut by
// steps, ReglagesDuFlux::etape) and a checkpoint, then, for as long as it reads, each later commit's
// changes and a checkpoint, and a keep-alive line when nothing was sent for a while. A turn sends a piece
// of at most about TOUR_DU_FLUX bytes (or one line) and the frame asks for the next only once the device
// took it: a device that does not read holds no thread and no more memory than that piece. Between two
// turns the stream holds no read transaction: the company's next commit (or its own delay, or a piece still
// to send) wakes it, and it reads one snapshot then. It ends when the client is gone (a send that fails, or
// the frame's write timeout for a client that stopped reading), when its session ends, or when the server
// stops.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "comptes/sessions.h"
#include "horloge.h"
#include "http/echange.h"
#include "stockage/base_societe.h"
#include "synchro/diffusion.h"
#include "synchro/position.h"

namespace ambrelune::serveur {

inline constexpr std::size_t TOUR_DU_FLUX = 64 * 1024;

class Flux final : public Suite {
 public:
  Flux(BaseSociete& base, const Horloge& horloge, std::unique_ptr<Diffusion::Place> place,
       std::shared_ptr<Diffusion> diffusion, SessionDuJeton session, std::optional<Position> depuis);

  ~Flux() override;
  Flux(const Flux&) = delete;
  Flux& operator=(const Flux&) = delete;

  bool continuer(const std::function<bool(std::string_view)>& envoyer) override;
  std::chrono::milliseconds attendre(std::function<void()> reveil) override;

 private:
  enum class Tour { fini, rien, envoye };
  Tour lireEtEnvoyer(const std::function<bool(std::string_view)>& envoyer);

  BaseSociete& base_;
  const Horloge& horloge_;
  std::unique_ptr<Diffusion::Place> place_;
  std::shared_ptr<Diffusion> diffusion_;
  SessionDuJeton session_;
  std::optional<Position> position_;  // of the last checkpoint sent, or the one asked from
  std::optional<Position> envoye_;    // a pass cut at the bound of a turn: how far each sequence went
  std::int64_t dernierLotDecide_ = 0;
  std::size_t depuisLEtape_ = 0;  // bytes of the pass sent since its last step
  bool premierTourFait_ = false;
  std::uint64_t vu_ = 0;  // commits announced when the last snapshot was taken
  std::chrono::steady_clock::time_point derniereEmission_;
};

}  // namespace ambrelune::serveur
