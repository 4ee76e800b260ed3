/*
 * Binds the two printing commands to CUPS: each call builds its own spooler with the default
 * timeouts and passes it to the overload that takes one.
 */
#include "imprimante/imprimante.h"

#include "imprimante/impression_brute.h"
#include "imprimante/spouleur_cups.h"

namespace ambrelune::hote {

bool imprimantePrete(const std::optional<std::string>& imprimante) {
  SpouleurCups spouleur;
  return imprimantePrete(spouleur, imprimante);
}

std::optional<std::string> imprimer(std::span<const std::uint8_t> octets,
                                    const std::optional<std::string>& imprimante) {
  SpouleurCups spouleur;
  return imprimer(spouleur, octets, imprimante);
}

}  // namespace ambrelune::hote
