// A formatted text with its thin and no-break spaces read as plain ones, so that an expected sentence can
// be written as it reads.
#pragma once

#include <string>

namespace ambrelune {

inline std::string textePlat(std::string texte) {
  for (const std::string espace : {"\u202f", "\u00a0"}) {
    for (auto p = texte.find(espace); p != std::string::npos; p = texte.find(espace))
      texte.replace(p, espace.size(), " ");
  }
  return texte;
}

}  // namespace ambrelune
