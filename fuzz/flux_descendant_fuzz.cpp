// Lines of the download stream from raw bytes (split at line feeds), as the device reads them: every
// line is a change, a checkpoint, a keep-alive, an unknown type or a malformed line, never a crash; and
// the usual line's shortcut reads each as the general parser does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "localdb/protocole.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  std::string_view reste(reinterpret_cast<const char*>(donnees), taille);
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    using namespace ambrelune::localdb::protocole;
    const LigneDeFlux lue = lireLigneDeFlux(reste.substr(0, fin));
    const LigneDeFlux enGeneral = lireLigneDeFluxEnGeneral(reste.substr(0, fin));
    const bool malformees = std::holds_alternative<LigneMalformee>(lue) && std::holds_alternative<LigneMalformee>(enGeneral);
    if (!malformees && lue != enGeneral) std::abort();
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  return 0;
}
