// The content type a file of the built web application is served with, by the desktop host's packer as
// by the server's web-file route: by its extension (in any case), or, where the extension says nothing,
// by its first bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ambrelune::socle {

std::string_view typeDeContenu(std::string_view chemin, std::span<const std::uint8_t> debut);

}  // namespace ambrelune::socle
