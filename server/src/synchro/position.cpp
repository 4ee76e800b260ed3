#include "synchro/position.h"

#include "decimal.h"

namespace ambrelune::serveur {

std::string enTexte(const Position& position) {
  return std::to_string(position.societe) + "." + std::to_string(position.nationale);
}

std::optional<Position> lirePosition(std::string_view texte) {
  const auto point = texte.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  const auto societe = entierDecimal(texte.substr(0, point));
  const auto nationale = entierDecimal(texte.substr(point + 1));
  if (!societe || !nationale) return std::nullopt;
  return Position{*societe, *nationale};
}

}  // namespace ambrelune::serveur
