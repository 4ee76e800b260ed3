// The lots of the reference data screen's four writes, in the company's override tables: one row per
// national item, changed in place once it exists, its columns set back to null to follow the national
// value again (the row stays). The caller draws the ids of new rows; the instant is the context's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `colonnes` holds `tarif`, `nom` and `active`, each possibly null (a missing one is null); `active` is
// written 1 or 0, null staying null. With the company's row `surcharge`: a PATCH of it; with null, a PUT
// of a new row under `id`.
std::vector<socle::Ecriture> lotModifierDestination(std::string_view destinationId, const Json& surcharge,
                                                    const Json& colonnes, const socle::ContexteEcriture& contexte,
                                                    std::string_view id);
// The company's row with its tariff, name and `active` set back to null.
std::vector<socle::Ecriture> lotRevenirALaDestinationNationale(std::string_view surchargeId);

// One structure's amounts to write: `surcharge` the company's row or null, `colonnes` the amount columns
// (a missing one is null), `id` the id of the row to create when there is none.
struct StructureAEcrire {
  std::string structureId;
  Json surcharge;
  Json colonnes;
  std::string id;
};
// Per structure in order: a PATCH of the company's row, or the PUT of a new one; a structure without a
// row whose amounts are all null writes nothing.
std::vector<socle::Ecriture> lotModifierStructures(const std::vector<StructureAEcrire>& structures,
                                                   const socle::ContexteEcriture& contexte);
// Each of the company's rows with every amount set back to null.
std::vector<socle::Ecriture> lotRevenirAuxStructuresNationales(const std::vector<std::string>& surchargeIds);

}  // namespace ambrelune::marketeur
