#include "socle/reglages_abonne.h"

#include <algorithm>

#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

bool estUnDelai(const Json& valeur) {
  return valeur.is_number() &&
         std::any_of(DELAIS_DU_VERROU.begin(), DELAIS_DU_VERROU.end(), [&](std::int64_t d) { return valeur == d; });
}

}  // namespace

std::int64_t delaiDuVerrou(const Json& reglages) {
  const Json& minutes = valeurDe(reglages, "verrou_minutes");
  return estUnDelai(minutes) ? minutes.get<std::int64_t>() : VERROU_MINUTES_PAR_DEFAUT;
}

}  // namespace ambrelune::socle
