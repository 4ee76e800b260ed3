#include "http/fichiers_web.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "socle/types_de_contenu.h"

namespace ambrelune::serveur {

namespace {

// The file a path names under the root, or none when it names no regular file or tries to leave.
std::optional<std::filesystem::path> fichierDuChemin(const std::filesystem::path& racine, std::string_view chemin) {
  std::filesystem::path fichier = racine;
  std::size_t debut = 0;
  while (debut <= chemin.size()) {
    const std::size_t fin = std::min(chemin.find('/', debut), chemin.size());
    const std::string_view segment = chemin.substr(debut, fin - debut);
    debut = fin + 1;
    if (segment.empty() || segment == ".") continue;
    if (segment == ".." || segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos) {
      return std::nullopt;
    }
    fichier /= std::string(segment);
  }
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(fichier, erreur)) return std::nullopt;
  return fichier;
}

Reponse contenu(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  Reponse reponse;
  reponse.corps.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
  const auto* octets = reinterpret_cast<const std::uint8_t*>(reponse.corps.data());
  reponse.typeDeContenu = socle::typeDeContenu(fichier.string(), std::span(octets, reponse.corps.size()));
  return reponse;
}

}  // namespace

FichiersWeb::FichiersWeb(std::filesystem::path racine) : racine_(std::move(racine)) {
  if (!std::filesystem::is_regular_file(racine_ / "index.html")) {
    throw std::runtime_error("pas d'index.html dans " + racine_.string());
  }
}

Reponse FichiersWeb::servir(std::string_view chemin) const {
  return contenu(fichierDuChemin(racine_, chemin).value_or(racine_ / "index.html"));
}

}  // namespace ambrelune::serveur
