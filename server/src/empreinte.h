// A fixed-size fingerprint of a text (BLAKE2b, 256 bits, in lower-case hexadecimal): how the server
// keeps what it must recognise without storing it (a bearer token) or compare cheaply (a lot's writes).
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::serveur {

std::string empreinte(std::string_view texte);

}  // namespace ambrelune::serveur
