// The update endpoint and public key this executable was built with (compile definitions given by the
// build: the shipped program's, or the test build's). Only the test build may name a plain HTTP endpoint.
#include "configuration.h"

namespace ambrelune::hote {

static_assert(AMBRELUNE_MISE_A_JOUR_BOUCLAGE_LOCAL || std::string_view(AMBRELUNE_MISE_A_JOUR_ADRESSE).starts_with("https://"),
              "le programme livré ne cherche ses mises à jour qu'en HTTPS");

const MiseAJourConfiguree& miseAJourConfiguree() {
  static const MiseAJourConfiguree configuree{AMBRELUNE_MISE_A_JOUR_ADRESSE, AMBRELUNE_MISE_A_JOUR_CLE,
                                              AMBRELUNE_MISE_A_JOUR_BOUCLAGE_LOCAL};
  return configuree;
}

}  // namespace ambrelune::hote
