// Password hashes: Argon2id with libsodium's interactive limits (about 64 MiB and a fraction of a second
// each), salted, in libsodium's self-describing text. At most `simultanes` hashes run at once, so a
// burst of sign-ins waits its turn instead of exhausting the memory. Passwords are never kept or logged.
#pragma once

#include <cstddef>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>

namespace ambrelune::serveur {

// What one hash costs: libsodium's interactive limits for the server; tests may ask for less.
struct CoutDuHachage {
  unsigned long long operations;
  std::size_t memoire;  // bytes
};
extern const CoutDuHachage COUT_INTERACTIF;

class MotsDePasse {
 public:
  static constexpr unsigned SIMULTANES_MAX = 16;
  explicit MotsDePasse(unsigned simultanes, CoutDuHachage cout = COUT_INTERACTIF);

  std::string empreinte(std::string_view motDePasse);
  bool verifier(std::string_view empreinte, std::string_view motDePasse);
  // Costs what a check costs, for an unknown telephone: the answer's delay tells nothing.
  void verifierPourRien(std::string_view motDePasse);

 private:
  std::counting_semaphore<SIMULTANES_MAX> places_;
  CoutDuHachage cout_;
  std::once_flag rienCalcule_;
  std::string empreinteDeRien_;  // drawn at the first unknown telephone
};

}  // namespace ambrelune::serveur
