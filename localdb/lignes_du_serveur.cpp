#include "localdb/lignes_du_serveur.h"

#include <string>

#include "localdb/plan_de_table.h"

namespace ambrelune::localdb {

void poserLigne(Connexion& connexion, const socle::TableSynchronisee& table, std::string_view id, const Json& ligne) {
  const PlanDeTable& plan = planDe(table);
  if (ligne.is_null()) {
    connexion.enCache(plan.suppression).lier(1, std::string(id)).executer();
    return;
  }
  Instruction& remplacement = connexion.enCache(plan.remplacement);
  remplacement.lier(1, std::string(id));
  for (const auto& [nom, valeur] : ligne.items()) {
    const auto rang = plan.rangs.find(nom);
    if (rang != plan.rangs.end()) remplacement.lier(rang->second, valeur);
  }
  remplacement.executer();
}

}  // namespace ambrelune::localdb
