// A position in a company's stream: how far its own change sequence and the national one have been
// sent, written "societe.nationale" ("1520.37"), each a safe integer in decimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::serveur {

struct Position {
  std::int64_t societe = 0;
  std::int64_t nationale = 0;

  bool operator==(const Position&) const = default;
};

std::string enTexte(const Position& position);
// Outside input (the address's `depuis`): never throws; none when it is not of that shape.
std::optional<Position> lirePosition(std::string_view texte);

}  // namespace ambrelune::serveur
