// Lines of the download stream from raw bytes (split at line feeds), as the device reads them: every
// line is a change, a checkpoint, a keep-alive, an unknown type or a malformed line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localdb/protocole.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    ambrelune::localdb::protocole::lireLigneDeFlux(reste.substr(0, fin));
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  return 0;
}
