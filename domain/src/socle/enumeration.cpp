#include "socle/enumeration.h"

namespace ambrelune::socle {

std::string enumerer(const std::vector<std::string>& elements) {
  std::string texte;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) texte += i + 1 == elements.size() ? " et " : ", ";
    texte += elements[i];
  }
  return texte;
}

}  // namespace ambrelune::socle
