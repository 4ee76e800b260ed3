// The management's correction of a sommier's balance (`corrections_sommier`): signed litres added to
// the balance, never changed afterwards (an error is taken back by another correction the other way).
// Who the management is.
#pragma once

#include <string_view>

#include "socle/json.h"
#include "socle/regle_table.h"

namespace ambrelune::marketeur {

// With a profile (a `profils` row, not null), the supplied profile `direction`, whatever the company
// calls it; for an account without profile, the role "Direction" or "Directeur".
bool estDeLaDirection(std::string_view role, const Json& profil);

socle::ReponseRegle regleCorrectionSommier(const socle::ArgumentsRegle& arguments);

}  // namespace ambrelune::marketeur
