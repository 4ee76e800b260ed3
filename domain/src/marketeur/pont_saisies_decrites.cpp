// The marketer's pending and refused entries in business words, over the bridge.
#include "marketeur/pont_marketeur.h"
#include "marketeur/saisies_decrites.h"
#include "pont/arguments.h"

namespace ambrelune::pont {

Groupe exportsDesSaisiesDecrites() {
  return {
      {"saisieDecriteMarketeur",
       [](const Json& a) -> Json { return marketeur::saisieDecriteMarketeur(liste(a, 0), argument(a, 1)); }},
  };
}

}  // namespace ambrelune::pont
