// What the company's two override tables share. A company keeps at most one row per national item (a
// destination of the grid, a price structure), designated by one column; a value it did not give stays
// the national one. Here: matching the overrides to the national rows, and the checks both rules end
// with.
#pragma once

#include <optional>
#include <string_view>

#include "socle/json.h"
#include "socle/refus.h"
#include "socle/regle_table.h"

namespace ambrelune::referentiels {

// The effective value of one national row given its override (null for none).
using Effective = Json (*)(const Json& nationale, const Json& surcharge);

// `effective` of each national row with the first override whose `colonne` holds the row's `id`, in the
// order of the national rows. Overrides of items not among them are ignored.
Json superposer(const Json& nationales, const Json& surcharges, std::string_view colonne, Effective effective);

// The override of the company for one national item, or null: only the company's own row counts.
Json surchargeDe(const socle::Lecteur& lecteur, std::string_view table, std::string_view colonne,
                 std::string_view abonneId, std::string_view itemId);

struct PhrasesDeLaSurcharge {
  std::string_view referenceFigee;  // the designating column changed
  std::string_view dejaModifiee;    // another row of the company designates the same item
};

// In order: the row belongs to the writer's company; on a change, neither the designating column nor
// `cree_le` changes; no other row of the company designates the same item. The first failure, or none.
std::optional<socle::Refus> controlesDeLaSurcharge(const socle::ArgumentsRegle& arguments, std::string_view colonne,
                                                   const PhrasesDeLaSurcharge& phrases);

}  // namespace ambrelune::referentiels
