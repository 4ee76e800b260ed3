/*
 * Builds the text of an HTTP/1.1 answer without sending it. enteteDeReponse gives everything up to
 * the blank line; the body then follows either as is, when its size was given, or as pieces
 * wrapped by morceau and closed by DERNIER_MORCEAU. refusDuCadre makes an ordinary Reponse, which
 * still has to go through enteteDeReponse.
 */
#include "http/reponse_http.h"

#include <boost/beast/http/status.hpp>
#include <cstdio>

namespace ambrelune::serveur {

namespace {

std::string_view messageDuStatut(int statut) {
  switch (statut) {
    case 400:
      return "La demande n'est pas lisible.";
    case 404:
      return ADRESSE_INCONNUE;
    case 408:
      return "La demande est arrivée trop lentement.";
    case 413:
      return "La demande est trop grosse pour le serveur.";
    case 414:
      return "L'adresse demandée est trop longue.";
    case 415:
      return "Le serveur ne lit pas les demandes compressées.";
    case 431:
      return "Les en-têtes de la demande sont trop gros.";
    case 503:
      return "Le serveur a trop de connexions ouvertes : réessayez dans un moment.";
    default:
      // A status with no sentence of its own gets a general one: 500 and above is told as a
      // failure of the server, the rest as a refusal.
      return statut >= 500 ? PANNE : "Le serveur a refusé la demande.";
  }
}

}  // namespace

Reponse refusDuCadre(int statut) { return reponseErreur(statut, messageDuStatut(statut)); }

std::string enteteDeReponse(const Reponse& reponse, std::optional<std::size_t> taille, bool fermer,
                            const EntetesDeReponse& autres) {
  const auto raison = boost::beast::http::obsolete_reason(boost::beast::http::int_to_status(reponse.statut));
  std::string entete = "HTTP/1.1 " + std::to_string(reponse.statut) + ' ' + std::string(raison.data(), raison.size()) + "\r\n";
  const bool sansCorps = reponse.statut == 204 || reponse.statut == 304;
  if (!reponse.typeDeContenu.empty() && !sansCorps) entete += "Content-Type: " + reponse.typeDeContenu + "\r\n";
  // An absent size differs from a size of 0, which still writes "Content-Length: 0" so that the
  // client knows where the answer ends.
  if (!taille) {
    entete += "Transfer-Encoding: chunked\r\n";
  } else if (!sansCorps) {
    entete += "Content-Length: " + std::to_string(*taille) + "\r\n";
  }
  if (fermer) entete += "Connection: close\r\n";
  for (const auto* liste : {&reponse.entetes, &autres}) {
    for (const auto& [nom, valeur] : *liste) entete.append(nom).append(": ").append(valeur).append("\r\n");
  }
  return entete + "\r\n";
}

std::string morceau(std::string_view octets) {
  // Room for the longest size: 16 hexadecimal digits for 64 bits, the two line-end characters and
  // the final NUL make 19. A chunk of 26 bytes starts with "1a".
  char taille[20];
  const int n = std::snprintf(taille, sizeof taille, "%zx\r\n", octets.size());
  std::string m(taille, static_cast<std::size_t>(n));
  m.append(octets);
  return m + "\r\n";
}

}  // namespace ambrelune::serveur
