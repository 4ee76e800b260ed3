// What the update steps answer: their value, or the French text that says why they failed.
#pragma once

#include <string>
#include <variant>

namespace ambrelune::hote {

struct Echec {
  std::string texte;
};

template <class T>
using OuEchec = std::variant<T, Echec>;

}  // namespace ambrelune::hote
