#include "socle/reglages_abonne.h"

#include <algorithm>

namespace ambrelune::socle {

namespace {

bool estUnDelai(const Json& valeur) {
  return valeur.is_number() &&
         std::any_of(DELAIS_DU_VERROU.begin(), DELAIS_DU_VERROU.end(), [&](std::int64_t d) { return valeur == d; });
}

}  // namespace

std::int64_t delaiDuVerrou(const Json& reglages) {
  if (!reglages.is_object()) return VERROU_MINUTES_PAR_DEFAUT;
  const Json minutes = reglages.value("verrou_minutes", Json());
  return estUnDelai(minutes) ? minutes.get<std::int64_t>() : VERROU_MINUTES_PAR_DEFAUT;
}

}  // namespace ambrelune::socle
