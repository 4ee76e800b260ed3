/*
 * Sends one piece per turn: continuer has lireEtEnvoyer read it from one snapshot, and attendre
 * then tells how long to wait for the next turn. envoye_ holds where a cut pass stopped and makes
 * that wait zero; position_ moves only once a pass is complete. When a turn finds nothing new,
 * continuer sends the keep-alive line if it is due.
 */
#include "synchro/flux.h"

#include <algorithm>

#include "remontee/lots_decides.h"
#include "synchro/jetons_de_synchro.h"
#include "synchro/journal_des_changements.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view VEILLE = "{\"type\":\"veille\"}\n";

}  // namespace

Flux::Flux(BaseSociete& base, const Horloge& horloge, std::unique_ptr<Diffusion::Place> place,
           std::shared_ptr<Diffusion> diffusion, SessionDuJeton session, std::optional<Position> depuis)
    : base_(base),
      horloge_(horloge),
      place_(std::move(place)),
      diffusion_(std::move(diffusion)),
      session_(std::move(session)),
      position_(depuis),
      derniereEmission_(std::chrono::steady_clock::now()) {}

Flux::~Flux() { base_.annonces().oublier(this); }

std::chrono::milliseconds Flux::attendre(std::function<void()> reveil) {
  if (envoye_) return std::chrono::milliseconds(0);  // the rest of a pass is ready now
  base_.annonces().suivre(this, vu_, std::move(reveil));
  const ReglagesDuFlux& reglages = diffusion_->reglages();
  const auto avantLaVeille = std::chrono::duration_cast<std::chrono::milliseconds>(
      reglages.veille - (std::chrono::steady_clock::now() - derniereEmission_));
  // An overdue keep-alive gives 0 and one 300 ms away gives 300, while one 20 s away is cut to
  // relance, 1 s by default.
  return std::clamp(avantLaVeille, std::chrono::milliseconds(0), reglages.relance);
}

bool Flux::continuer(const std::function<bool(std::string_view)>& envoyer) {
  const ReglagesDuFlux& reglages = diffusion_->reglages();
  if (diffusion_->arretee()) return false;
  const Tour tour = lireEtEnvoyer(envoyer);
  if (tour == Tour::fini) return false;
  const auto maintenant = std::chrono::steady_clock::now();
  if (tour == Tour::rien) {
    if (maintenant - derniereEmission_ < reglages.veille) return true;
    if (!envoyer(VEILLE)) return false;
  }
  derniereEmission_ = maintenant;
  return true;
}

Flux::Tour Flux::lireEtEnvoyer(const std::function<bool(std::string_view)>& envoyer) {
  // Read before the snapshot: a commit landing between the two costs at most a needless wake-up,
  // where the reverse order would miss its announcement.
  vu_ = base_.annonces().compte();  // a commit after this point wakes the next wait
  return base_.lire([&](Connexion& c) {
    if (!sessionTenue(c, session_, horloge_.maintenant())) return Tour::fini;
    const Position jusqua = positionActuelle(c);
    const std::int64_t dernierLotDecide = serveur::dernierLotDecide(c, session_.appareilId);
    // The first turn sends a checkpoint even with no change, and so does a newly decided lot that
    // moved neither sequence.
    if (!envoye_ && premierTourFait_ && jusqua == position_ && dernierLotDecide == dernierLotDecide_) return Tour::rien;
    const Position depuis = envoye_.value_or(position_.value_or(Position{}));
    // A long pass is cut by steps, where the device applies what it holds.
    const bool etape = depuisLEtape_ + TOUR_DU_FLUX >= diffusion_->reglages().etape;
    const Envoi envoi = envoyerLesChangements(c, depuis, jusqua, dernierLotDecide, envoyer, TOUR_DU_FLUX, etape);
    if (!envoi.recu) return Tour::fini;
    // Cut pieces add up, and a step or a finished pass resets the sum: with a step of 256 KiB, the
    // fourth 64 KiB piece carries it.
    depuisLEtape_ = envoi.arret && !etape ? depuisLEtape_ + envoi.octets : 0;
    envoye_ = envoi.arret;
    if (!envoye_) {
      premierTourFait_ = true;
      position_ = jusqua;
      dernierLotDecide_ = dernierLotDecide;
    }
    return Tour::envoye;
  });
}

}  // namespace ambrelune::serveur
