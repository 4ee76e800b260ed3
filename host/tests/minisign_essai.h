// Throwaway minisign key pairs for the update tests, made by the real minisign in a fresh folder that
// goes with the object: no key is kept anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dossier_temporaire.h"

namespace ambrelune::essai {

class PaireDeCles {
 public:
  PaireDeCles();
  // The public-key file in base64, as the program carries it.
  const std::string& clePublique() const { return clePublique_; }
  // The .minisig text of `octets` with that trusted comment (legacy: the old unhashed format).
  std::string signer(const std::vector<std::uint8_t>& octets, const std::string& commentaireSigne,
                     bool ancienFormat = false) const;

 private:
  DossierTemporaire dossier_;
  std::string clePublique_;
};

}  // namespace ambrelune::essai
