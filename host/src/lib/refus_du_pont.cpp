/*
 * Builds the bridge's French refusals by placing the received names, unchanged, between
 * guillemets.
 */
#include "refus_du_pont.h"

namespace ambrelune::hote {

std::string commandeIntrouvable(std::string_view commande) {
  return "La commande « " + std::string(commande) + " » n'existe pas dans la coque.";
}

std::string argumentInvalide(std::string_view argument, std::string_view commande) {
  return "L'argument « " + std::string(argument) + " » de la commande « " + std::string(commande) +
         " » est absent ou invalide.";
}

// The dispatcher uses it when a service pointer needed by an update command is null, with "app" or
// "prete" as the state.
std::string etatAbsent(std::string_view etat, std::string_view commande) {
  return "L'état « " + std::string(etat) + " » de la commande « " + std::string(commande) +
         " » n'est pas géré par la coque.";
}

}  // namespace ambrelune::hote
