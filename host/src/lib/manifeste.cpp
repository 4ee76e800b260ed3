/*
 * Turns the update server's answer into one of three results: nothing to install, a publication,
 * or an error text. The status is judged first, then the shape of the JSON, then the two versions.
 */
#include "manifeste.h"

#include "socle/json.h"
#include "socle/versions.h"

namespace ambrelune::hote {
namespace {

const Echec ILLISIBLE{"Le manifeste des mises à jour est illisible."};

// A missing key and a value that is not a text both give null.
std::optional<std::string> texte(const Json& objet, const char* cle) {
  const auto trouve = objet.find(cle);
  if (trouve == objet.end() || !trouve->is_string()) return std::nullopt;
  return trouve->get<std::string>();
}

}  // namespace

OuEchec<std::optional<Publication>> lireLeManifeste(long statut, std::string_view corps,
                                                   std::string_view versionCourante) {
  if (statut == 204) return std::nullopt;
  if (statut != 200) return Echec{"Le serveur des mises à jour a répondu " + std::to_string(statut) + "."};
  // With exceptions turned off, a malformed body gives a discarded value, tested on the next line.
  const Json manifeste = Json::parse(corps, nullptr, false);
  if (manifeste.is_discarded() || !manifeste.is_object()) return ILLISIBLE;
  auto version = texte(manifeste, "version");
  auto url = texte(manifeste, "url");
  auto signature = texte(manifeste, "signature");
  if (!version || !url || !signature || url->empty() || signature->empty()) return ILLISIBLE;
  const auto publiee = socle::lireUneVersion(*version);
  if (!publiee) return Echec{"La version publiée « " + version->substr(0, 40) + " » est illisible."};
  const auto courante = socle::lireUneVersion(versionCourante);
  // An equal version counts as nothing newer. When the current version cannot be read, no
  // comparison is made.
  if (courante && *publiee <= *courante) return std::nullopt;
  return Publication{std::move(*version), std::move(*url), std::move(*signature)};
}

}  // namespace ambrelune::hote
