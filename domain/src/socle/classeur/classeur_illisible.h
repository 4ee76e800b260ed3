// The error of a file that is not a readable .xlsx, with one of its three sentences. A damaged deflate
// stream is not one: it fails with FluxDeflateAbime (inflation.h).
#pragma once

#include <stdexcept>

namespace ambrelune::socle {

inline constexpr const char* PAS_UN_CLASSEUR = "Ce fichier n'est pas un classeur .xlsx.";
inline constexpr const char* CLASSEUR_ABIME = "Ce classeur est abîmé.";
inline constexpr const char* AUCUNE_FEUILLE = "Ce classeur n'a aucune feuille à lire.";

class ClasseurIllisible : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ambrelune::socle
