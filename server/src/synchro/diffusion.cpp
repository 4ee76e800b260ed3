/*
 * Counts the open streams under one mutex, in all and per company, device and account, and turns a
 * new one away at a cap. prendrePlace raises the four counts and hands out a Place, whose
 * destructor lowers the same four through rendre. arreter raises a flag, then wakes the streams of
 * each company that has one open.
 */
#include "synchro/diffusion.h"

namespace ambrelune::serveur {

namespace {

// Lowers a count, forgetting it at zero.
template <class Cle>
void decompter(std::map<Cle, std::size_t>& comptes, const Cle& cle) {
  // Erasing at zero keeps the maps to keys with a stream open: 2 becomes 1 and stays, 1 becomes 0
  // and goes.
  const auto trouve = comptes.find(cle);
  if (trouve != comptes.end() && --trouve->second == 0) comptes.erase(trouve);
}

}  // namespace

Diffusion::Place::Place(std::shared_ptr<Diffusion> diffusion, BaseSociete* societe, std::string appareilId,
                        std::string utilisateurId)
    : diffusion_(std::move(diffusion)),
      societe_(societe),
      appareilId_(std::move(appareilId)),
      utilisateurId_(std::move(utilisateurId)) {}

// The shared pointer keeps the Diffusion alive until this call has returned.
Diffusion::Place::~Place() { diffusion_->rendre(societe_, appareilId_, utilisateurId_); }

std::unique_ptr<Diffusion::Place> Diffusion::prendrePlace(BaseSociete* societe, std::string_view appareilId,
                                                          std::string_view utilisateurId) {
  std::lock_guard verrou(mutex_);
  const std::pair<BaseSociete*, std::string> appareil{societe, std::string(appareilId)};
  const std::pair<BaseSociete*, std::string> compte{societe, std::string(utilisateurId)};
  const auto ouvertsDe = [](const auto& comptes, const auto& cle) {
    const auto trouve = comptes.find(cle);
    return trouve == comptes.end() ? std::size_t{0} : trouve->second;
  };
  // The four caps are tested before any count moves, so a refusal has nothing to undo; with
  // parAppareil at 4, a device holding 3 gets a fourth and no fifth.
  if (ouverts_ >= reglages_.auPlus || ouvertsDe(parSociete_, societe) >= reglages_.parSociete ||
      ouvertsDe(parAppareil_, appareil) >= reglages_.parAppareil || ouvertsDe(parCompte_, compte) >= reglages_.parCompte) {
    return nullptr;
  }
  ++ouverts_;
  ++parSociete_[societe];
  ++parAppareil_[appareil];
  ++parCompte_[compte];
  return std::make_unique<Place>(shared_from_this(), societe, std::string(appareilId), std::string(utilisateurId));
}

void Diffusion::rendre(BaseSociete* societe, const std::string& appareilId, const std::string& utilisateurId) {
  std::lock_guard verrou(mutex_);
  --ouverts_;
  decompter(parSociete_, societe);
  decompter(parAppareil_, std::pair<BaseSociete*, std::string>{societe, appareilId});
  decompter(parCompte_, std::pair<BaseSociete*, std::string>{societe, utilisateurId});
}

void Diffusion::arreter() {
  // Set before the wake-ups, or a woken stream could read false and go back to waiting.
  arretee_ = true;
  std::vector<BaseSociete*> societes;
  {
    std::lock_guard verrou(mutex_);
    for (const auto& [societe, ouverts] : parSociete_) societes.push_back(societe);
  }
  // Outside the lock: a stream woken here may end at once and give its place back.
  for (BaseSociete* societe : societes) societe->annonces().annoncer();
}

}  // namespace ambrelune::serveur
