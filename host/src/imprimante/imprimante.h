// The workstation's printer, as the host's commands see it: whether it can be opened, and sending bytes
// to it unchanged as one RAW document.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ambrelune::hote {

// true when the printer (the default one when `imprimante` is absent or empty) can be opened; false otherwise.
bool imprimantePrete(const std::optional<std::string>& imprimante);
// Sends the bytes unchanged as one RAW document. std::nullopt when printed, else the French sentence.
std::optional<std::string> imprimer(std::span<const std::uint8_t> octets, const std::optional<std::string>& imprimante);

}  // namespace ambrelune::hote
