// A business refusal and a non-blocking warning: values that rules return, never exceptions.
#pragma once

#include <optional>
#include <string>

namespace ambrelune::socle {

struct Refus {
  std::string code;                    // stable snake_case identifier
  std::string message;                 // one French sentence, shown to the user unchanged
  std::optional<std::string> aFaire;   // what to do about it
  std::optional<std::string> champ;    // the column at fault

  bool operator==(const Refus&) const = default;
};

// Accompanies an accepted write (a sommier going below zero, for instance).
struct Alerte {
  std::string code;
  std::string message;

  bool operator==(const Alerte&) const = default;
};

}  // namespace ambrelune::socle
