// Placeholder until raw printing lands: no printer is ever ready.
#include "imprimante.h"

namespace ambrelune::hote {

bool imprimantePrete(const std::optional<std::string>&) { return false; }

std::optional<std::string> imprimer(std::span<const std::uint8_t> octets, const std::optional<std::string>&) {
  if (octets.empty()) return "Rien à imprimer.";
  return "Aucune imprimante n'est installée sur ce poste.";
}

}  // namespace ambrelune::hote
