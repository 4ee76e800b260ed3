// Installing an update of the host: the new `ambrelune-poste` executable (its page embedded) takes the
// place of the running one. The bytes go to a file created exclusively, under a random name, in the
// executable's own folder (so the final rename stays on one file system and no other user can have
// placed it), are flushed to disk, made executable, then renamed over the executable. Any failure before
// the rename removes that file and leaves the executable as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace ambrelune::hote {

// Null once replaced, else why not.
std::optional<std::string> remplacerLExecutable(const std::filesystem::path& executable,
                                                std::span<const std::uint8_t> octets);

// The running program's own file.
std::filesystem::path cheminDeCetExecutable();

}  // namespace ambrelune::hote
