// HTTP requests from raw bytes, as a connection receives them: the bytes cut at a point the input
// chooses, fed in two pieces, and each request read taken out until one is refused or more is
// needed. Nothing may throw, and a refusal is always one of the frame's statuses. Each request's
// Accept-Encoding and If-None-Match go through the negotiation of the web files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "http/lecteur_de_requete.h"
#include "http/negociation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using ambrelune::serveur::LecteurDeRequete;
  if (taille == 0) return 0;
  const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const std::size_t coupure = octets.empty() ? 0 : donnees[0] % (octets.size() + 1);
  LecteurDeRequete lecteur(1024);
  auto etat = lecteur.recevoir(octets.substr(0, coupure));
  if (etat == LecteurDeRequete::Etat::aSuivre) etat = lecteur.recevoir(octets.substr(coupure));
  while (etat == LecteurDeRequete::Etat::lue) {
    if (lecteur.requete().chemin.empty() || lecteur.requete().chemin.front() != '/') std::abort();
    if (lecteur.requete().corps.size() > 1024) std::abort();
    const auto& requete = lecteur.requete();
    ambrelune::serveur::codagePrefere(requete.codagesAcceptes.value_or(""), true, true);
    ambrelune::serveur::etiquetteConnue(requete.etiquettesConnues.value_or(""), "\"1-2-br\"");
    lecteur.suivante();
    etat = lecteur.recevoir({});
  }
  if (etat == LecteurDeRequete::Etat::refusee) {
    switch (lecteur.statut()) {
      case 400: case 413: case 414: case 415: case 431: break;
      default: std::abort();
    }
  }
  return 0;
}
