// A raw deflate stream from raw bytes: inflated within a 1 MiB cap, or refused as damaged.
#include <cstddef>
#include <cstdint>

#include "socle/classeur/inflation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  try {
    ambrelune::socle::infler({reinterpret_cast<const char*>(donnees), taille}, std::size_t{1} << 20);
  } catch (const ambrelune::socle::FluxDeflateAbime&) {
  }
  return 0;
}
