// The host's two printing commands, on the workstation's print server: whether a printer is ready, and
// printing bytes on it as one raw document. The bytes are sent unchanged (the caller renders them for
// the printer). Both run on the caller's thread and return within the print server's short timeouts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ambrelune::hote {

// True when the printer (the default one when `imprimante` is absent or empty) can be opened.
bool imprimantePrete(const std::optional<std::string>& imprimante);

// Sends the bytes unchanged as one raw document. None when printed, else the French sentence to show.
std::optional<std::string> imprimer(std::span<const std::uint8_t> octets, const std::optional<std::string>& imprimante);

}  // namespace ambrelune::hote
