// The lots of the driver gestures: a new driver, a changed one, and the settlement of his statement. A
// driver entry (SaisieChauffeur) arrives as the form reads it: `nom`, `telephone` and `permis` as typed,
// `permis_categorie`, `camion_habituel_id` (or null), `permis_valable_jusquau` (a day, or null), `mode_paie`
// ("prime", "salaire" or null) and `salaire_mensuel` (or null). The driver's rule says what is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::transport {

// PUT `chauffeurs` (a company driver, licence delivery day unknown, active), then with a usual truck the
// PATCH of that truck's `chauffeur_habituel_id` to him: both records say the same.
std::vector<socle::Ecriture> lotCreerChauffeur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id);

// PATCH `chauffeurs` with the entry's columns; when the usual truck changed, the former truck (`camionAvant`,
// his usual truck's row or null) is cleared only while it still names this driver, and the new one named.
std::vector<socle::Ecriture> lotModifierChauffeur(std::string_view id, const Json& saisie, const Json& camionAvant);

// With reglementDuDecompte of the statement and the choice (`voyages`, `salaire`, `verse`): PUT
// `reglements_chauffeur` dated `jour`, then one PUT `lignes_reglement_chauffeur` per ticked trip, the new ids
// taken from `ids` in that order; empty when nothing is to settle.
std::vector<socle::Ecriture> lotReglerLeDecompte(std::string_view chauffeurId, const Json& decompte, const Json& choix,
                                                 std::string_view jour, const socle::ContexteEcriture& contexte,
                                                 const std::vector<std::string>& ids);

}  // namespace ambrelune::transport
