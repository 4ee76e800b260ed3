/*
 * Runs the steps of an update over an HTTP client and an installer supplied from outside. The
 * search turns the manifest into a publication, the download turns that publication into bytes
 * with a verified signature, and the installation verifies them again before passing them on. The
 * object keeps no result between calls: the caller carries the publication and the bytes from one
 * step to the next.
 */
#include "composant_de_mise_a_jour.h"

#include <string_view>
#include <utility>

#include "signature_minisign.h"

namespace ambrelune::hote {
namespace {

constexpr std::string_view SANS_CLE = "Aucune clé de mise à jour n'est intégrée à ce programme.";

}  // namespace

// The client is held by reference and must outlive this object.
ComposantDeMiseAJour::ComposantDeMiseAJour(std::string adresse, std::string clePublique, std::string versionCourante,
                                           ClientHttp& client, Installateur installateur, PlafondsDeMiseAJour plafonds)
    : adresse_(std::move(adresse)),
      clePublique_(std::move(clePublique)),
      versionCourante_(std::move(versionCourante)),
      client_(client),
      installateur_(std::move(installateur)),
      plafonds_(plafonds) {}

OuEchec<std::optional<Publication>> ComposantDeMiseAJour::chercher() {
  if (clePublique_.empty()) return Echec{std::string(SANS_CLE)};
  auto reponse = client_.obtenir(adresse_, plafonds_.manifeste);
  if (auto* echec = std::get_if<Echec>(&reponse)) return std::move(*echec);
  const auto& manifeste = std::get<ReponseHttp>(reponse);
  // The status goes along with the body, so the manifest's reader judges both; telecharger instead
  // accepts 200 alone.
  return lireLeManifeste(manifeste.statut,
                         std::string_view(reinterpret_cast<const char*>(manifeste.corps.data()), manifeste.corps.size()),
                         versionCourante_);
}

OuEchec<std::vector<std::uint8_t>> ComposantDeMiseAJour::telecharger(const Publication& publication) {
  auto reponse = client_.obtenir(publication.url, plafonds_.installateur);
  if (auto* echec = std::get_if<Echec>(&reponse)) return std::move(*echec);
  auto& installateur = std::get<ReponseHttp>(reponse);
  // Without this test, the body of an error page would go on to the signature check and the
  // server's status would be lost.
  if (installateur.statut != 200) {
    return Echec{"Le serveur des mises à jour a répondu " + std::to_string(installateur.statut) +
                 " pour le fichier de la version " + publication.version + "."};
  }
  if (auto refus = verifierLaSignature(clePublique_, installateur.corps, publication.signature, publication.version)) {
    return Echec{std::move(*refus)};
  }
  return std::move(installateur.corps);
}

std::optional<std::string> ComposantDeMiseAJour::installer(const MiseAJourPreparee& preparee) {
  const Publication& publication = preparee.publication;
  // The bytes have been held by the caller since the download, so the installer runs only after a
  // check made in this same call.
  if (auto refus = verifierLaSignature(clePublique_, preparee.installateur, publication.signature, publication.version)) {
    return refus;
  }
  return installateur_(preparee.installateur);
}

}  // namespace ambrelune::hote
