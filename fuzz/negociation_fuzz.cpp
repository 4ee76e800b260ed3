// A browser's Accept-Encoding and If-None-Match from raw bytes: the first byte chooses which codings the
// server offers, the rest is the header's value. Nothing may throw, a coding is chosen only when offered,
// and a tag is known only when the header names it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "http/negociation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace ambrelune::serveur;
  if (taille == 0) return 0;
  const std::string_view valeur(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const bool brotli = donnees[0] & 1, gzip = donnees[0] & 2;
  const Codage codage = codagePrefere(valeur, brotli, gzip);
  if ((codage == Codage::brotli && !brotli) || (codage == Codage::gzip && !gzip)) std::abort();
  constexpr std::string_view ETIQUETTE = "\"1f-18c2b3-br\"";
  if (etiquetteConnue(valeur, ETIQUETTE) && valeur.find(ETIQUETTE) == std::string_view::npos && valeur.find('*') == std::string_view::npos) {
    std::abort();
  }
  return 0;
}
