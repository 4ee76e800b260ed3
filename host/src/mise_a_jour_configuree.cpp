// The update endpoint and public key this executable was built with (compile definitions given by the
// build: the shipped program's, or the test build's).
#include "configuration.h"

namespace ambrelune::hote {

const MiseAJourConfiguree& miseAJourConfiguree() {
  static const MiseAJourConfiguree configuree{AMBRELUNE_MISE_A_JOUR_ADRESSE, AMBRELUNE_MISE_A_JOUR_CLE};
  return configuree;
}

}  // namespace ambrelune::hote
