#include "localdb/lignes_du_serveur.h"

#include <string>

#include "localdb/plan_de_table.h"

namespace ambrelune::localdb {

void poserLigne(Connexion& connexion, const socle::TableSynchronisee& table, std::string_view id,
                const std::optional<LignePaquet>& ligne) {
  const PlanDeTable& plan = planDe(table);
  if (!ligne) {
    connexion.enCache(plan.suppression).lier(1, std::string(id)).executer();
    return;
  }
  Instruction& remplacement = connexion.enCache(plan.remplacement);
  remplacement.lier(1, std::string(id));
  ligne->parcourir([&](std::string_view nom, const ValeurSimple& valeur) {
    const auto rang = plan.rangs.find(nom);
    if (rang != plan.rangs.end()) remplacement.lierSimple(rang->second, valeur);
  });
  remplacement.executer();
}

}  // namespace ambrelune::localdb
