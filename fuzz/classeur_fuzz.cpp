// A workbook from raw bytes: read, or refused with one of the two errors of an unreadable file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "socle/classeur/classeur_illisible.h"
#include "socle/classeur/inflation.h"
#include "socle/classeur/lire_xlsx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  try {
    ambrelune::socle::lireXlsx({reinterpret_cast<const char*>(donnees), taille});
  } catch (const ambrelune::socle::ClasseurIllisible&) {
  } catch (const ambrelune::socle::FluxDeflateAbime&) {
  }
  return 0;
}
