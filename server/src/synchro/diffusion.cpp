#include "synchro/diffusion.h"

namespace ambrelune::serveur {

Diffusion::Place::Place(std::shared_ptr<Diffusion> diffusion, BaseSociete* societe, std::string appareilId)
    : diffusion_(std::move(diffusion)), societe_(societe), appareilId_(std::move(appareilId)) {}

Diffusion::Place::~Place() { diffusion_->rendre(societe_, appareilId_); }

std::unique_ptr<Diffusion::Place> Diffusion::prendrePlace(BaseSociete* societe, std::string_view appareilId) {
  std::lock_guard verrou(mutex_);
  std::size_t& deLaSociete = parSociete_[societe];
  std::size_t& deLAppareil = parAppareil_[{societe, std::string(appareilId)}];
  if (ouverts_ >= reglages_.auPlus || deLaSociete >= reglages_.parSociete || deLAppareil >= reglages_.parAppareil) {
    if (deLAppareil == 0) parAppareil_.erase({societe, std::string(appareilId)});
    if (deLaSociete == 0) parSociete_.erase(societe);
    return nullptr;
  }
  ++ouverts_;
  ++deLaSociete;
  ++deLAppareil;
  return std::make_unique<Place>(shared_from_this(), societe, std::string(appareilId));
}

void Diffusion::rendre(BaseSociete* societe, const std::string& appareilId) {
  std::lock_guard verrou(mutex_);
  --ouverts_;
  if (--parSociete_[societe] == 0) parSociete_.erase(societe);
  if (--parAppareil_[{societe, appareilId}] == 0) parAppareil_.erase({societe, appareilId});
}

void Diffusion::arreter() {
  arretee_ = true;
  std::lock_guard verrou(mutex_);
  for (const auto& [societe, ouverts] : parSociete_) societe->annonces().annoncer();
}

}  // namespace ambrelune::serveur
