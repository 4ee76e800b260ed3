/*
 * Writes or deletes one row per call through cached statements, keeping the last table's plan,
 * statement and column parameters so that a run of like rows skips the lookups.
 */
#include "localdb/lignes_du_serveur.h"

#include <string>

namespace ambrelune::localdb {

void PoseDeLignes::poser(const socle::TableSynchronisee& table, std::string_view id,
                         const std::optional<LignePaquet>& ligne) {
  const PlanDeTable& plan = planDe(table);
  if (!ligne) {
    connexion_.enCache(plan.suppression).lier(1, std::string(id)).executer();
    return;
  }
  if (&plan != plan_) {
    plan_ = &plan;
    remplacement_ = &connexion_.enCache(plan.remplacement);
    colonnes_.clear();
  } else {
    remplacement_->reinitialiser();
  }
  remplacement_->lier(1, std::string(id));
  std::size_t place = 0;
  ligne->parcourir([&](std::string_view nom, const ValeurSimple& valeur) {
    if (place == colonnes_.size()) colonnes_.push_back(plan.rangs.end());
    Rangs::const_iterator& colonne = colonnes_[place++];
    // Searched again only when the name at this place differs from the previous row's; a column
    // the plan lacks stays at end(), is searched at every row and is never bound.
    if (colonne == plan.rangs.end() || colonne->first != nom) colonne = plan.rangs.find(nom);
    if (colonne != plan.rangs.end()) remplacement_->lierSimple(colonne->second, valeur);
  });
  remplacement_->executer();
}

}  // namespace ambrelune::localdb
