// What a stage of fuel vouchers must hold, on an allowance (`etapes_forfait`) as on a trip
// (`etapes_voyage`): a rank from 1, unique among the stages of its owner, a name, litres of zero or
// more, and a fuel station that exists when one is named.
#pragma once

#include <optional>
#include <string_view>

#include "socle/regle_table.h"

namespace ambrelune::transport {

// The first refusal, in that order; `proprietaire` is the column naming the owner (`forfait_id`,
// `voyage_id`) and `rangDejaPris` the owner's own sentence.
std::optional<socle::ReponseRegle> verifierEtapeDeBons(const socle::ArgumentsRegle& a, std::string_view table,
                                                      std::string_view proprietaire, std::string_view rangDejaPris);

}  // namespace ambrelune::transport
