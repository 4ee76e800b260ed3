#include "marketeur/regles_marketeur.h"

#include "marketeur/reglages_marketeur.h"

namespace ambrelune::marketeur {

socle::Regles REGLES_MARKETEUR() {
  return {
      {"reglages_marketeur", regleReglagesMarketeur},
  };
}

}  // namespace ambrelune::marketeur
