/*
 * Hashes and verifies passwords while bounding how many such computations run at once. Each
 * computation holds a Place, a slot of the semaphore shared by the whole object, and callers block
 * until one is free.
 */
#include "comptes/mots_de_passe.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "hasard.h"

namespace ambrelune::serveur {

namespace {

// Gives the slot back on each way out, including when calculer throws; a slot lost there would be
// gone for good.
class Place {
 public:
  explicit Place(std::counting_semaphore<MotsDePasse::SIMULTANES_MAX>& places) : places_(places) { places_.acquire(); }
  ~Place() { places_.release(); }

 private:
  std::counting_semaphore<MotsDePasse::SIMULTANES_MAX>& places_;
};

std::string calculer(std::string_view motDePasse, CoutDuHachage cout) {
  std::array<char, crypto_pwhash_STRBYTES> texte{};
  if (crypto_pwhash_str_alg(texte.data(), motDePasse.data(), motDePasse.size(), cout.operations, cout.memoire,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("mémoire insuffisante pour l'empreinte d'un mot de passe");
  }
  return texte.data();
}

}  // namespace

const CoutDuHachage COUT_INTERACTIF{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

// The clamp keeps the semaphore usable: 0 would block each caller forever, so it becomes 1, and 40
// becomes 16.
MotsDePasse::MotsDePasse(unsigned simultanes, CoutDuHachage cout)
    : places_(static_cast<std::ptrdiff_t>(std::clamp(simultanes, 1U, SIMULTANES_MAX))), cout_(cout) {
  nouveauJeton();  // initialises libsodium
}

std::string MotsDePasse::empreinte(std::string_view motDePasse) {
  Place place(places_);
  return calculer(motDePasse, cout_);
}

bool MotsDePasse::verifier(std::string_view empreinte, std::string_view motDePasse) {
  const std::string terminee(empreinte);  // libsodium reads a C string
  Place place(places_);
  return crypto_pwhash_str_verify(terminee.c_str(), motDePasse.data(), motDePasse.size()) == 0;
}

void MotsDePasse::verifierPourRien(std::string_view motDePasse) {
  // Must run without holding a Place: empreinte takes one and frees it before verifier takes its
  // own. With a single slot, holding one here would deadlock.
  std::call_once(rienCalcule_, [this] { empreinteDeRien_ = empreinte(nouveauJeton()); });
  verifier(empreinteDeRien_, motDePasse);
}

}  // namespace ambrelune::serveur
