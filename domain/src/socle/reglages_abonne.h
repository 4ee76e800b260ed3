// The company-wide settings row (`reglages_abonne`): the delay of the inactivity lock, the same on all
// of the company's devices, and the row's rule. The server creates the one row with the company (its id
// is the company's); a device only changes it.
#pragma once

#include <array>
#include <cstdint>

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::socle {

inline constexpr std::array<std::int64_t, 5> DELAIS_DU_VERROU = {5, 10, 15, 30, 60};  // minutes
inline constexpr std::int64_t VERROU_MINUTES_PAR_DEFAUT = 10;

// The row's `verrou_minutes` when it is one of the delays; otherwise, or without a row, the default.
std::int64_t delaiDuVerrou(const Json& reglages);

ReponseRegle regleReglagesAbonne(const ArgumentsRegle& arguments);

}  // namespace ambrelune::socle
