/*
 * Writes a pair of sequence numbers as dotted text and reads it back, giving nothing when either
 * half is not accepted as a decimal integer.
 */
#include "synchro/position.h"

#include "localdb/protocole.h"

namespace ambrelune::serveur {

std::string enTexte(const Position& position) {
  return std::to_string(position.societe) + "." + std::to_string(position.nationale);
}

std::optional<Position> lirePosition(std::string_view texte) {
  // The cut is at the first dot, so "1.2.3" would hand "2.3" to entierDecimal.
  const auto point = texte.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  const auto societe = localdb::protocole::entierDecimal(texte.substr(0, point));
  const auto nationale = localdb::protocole::entierDecimal(texte.substr(point + 1));
  if (!societe || !nationale) return std::nullopt;
  return Position{*societe, *nationale};
}

}  // namespace ambrelune::serveur
