// Checks an update's minisign signature with the public key built into the program (libsodium).
// Only the prehashed algorithm "ED" (Ed25519 over the BLAKE2b-512 of the file) is accepted; the
// global signature over the file's signature and the trusted comment must hold too, and the trusted
// comment must be exactly "ambrelune-poste {version}": the version is bound into the signed data, so an
// older signed release cannot pass for a newer one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ambrelune::hote {

// `clePublique`: base64 of the two-line minisign public-key text; `signature`: the .minisig text.
// Null when everything holds, else why not.
std::optional<std::string> verifierLaSignature(std::string_view clePublique, std::span<const std::uint8_t> octets,
                                               std::string_view signature, std::string_view version);

}  // namespace ambrelune::hote
