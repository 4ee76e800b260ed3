/*
 * Assembles the context from built-in values and refuses to start without a readable version and
 * an embedded index page.
 */
#include "configuration.h"

#include <stdexcept>
#include <string>

namespace ambrelune::hote {

Contexte construire_le_contexte(const TableDesRessources& ressources) {
  Contexte contexte;
  contexte.configuration.miseAJour = miseAJourConfiguree();
  const auto version = socle::lireUneVersion(contexte.configuration.version);
  if (!version) {
    throw std::runtime_error("la version « " + std::string(contexte.configuration.version) + " » est illisible");
  }
  contexte.paquet.version = *version;
  if (!ressources.servir("/index.html")) throw std::runtime_error("la page index.html n'est pas embarquée");
  // Only the address is kept, so the table must outlive the context.
  contexte.ressources = &ressources;
  return contexte;
}

}  // namespace ambrelune::hote
