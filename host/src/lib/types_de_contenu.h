// The content type the host serves a file with: by its extension, or, where the extension says nothing,
// by its first bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ambrelune::hote {

std::string_view typeDeContenu(std::string_view chemin, std::span<const std::uint8_t> debut);

}  // namespace ambrelune::hote
