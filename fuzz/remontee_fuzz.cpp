// An upload body from raw bytes, as the server reads it: bounded JSON, then the shape of the lots and
// their writes. Anything else gives nothing (a 400), never an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "http/json_borne.h"
#include "remontee/lots_recus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const auto corps = ambrelune::serveur::lireJson({reinterpret_cast<const char*>(donnees), taille});
  if (corps) ambrelune::serveur::lireRemontee(*corps);
  return 0;
}
