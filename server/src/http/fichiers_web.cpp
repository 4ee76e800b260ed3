/*
 * Turns a request's path into a file under the root and answers with its bytes, or with index.html
 * when the path names none. The path is resolved first; the file or a current compressed copy is
 * then chosen, and the ETag is computed from what is sent. A known ETag ends the work with 304
 * before any content is read. Caching and content type follow the original file, whichever copy
 * goes out. The root is the only state, set at construction.
 */
#include "http/fichiers_web.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "http/negociation.h"
#include "socle/types_de_contenu.h"

namespace ambrelune::serveur {

namespace {

constexpr std::string_view GARDER_UN_AN = "public, max-age=31536000, immutable";
constexpr std::string_view REDEMANDER = "no-cache";
// The build's folder of files named after their content's hash.
constexpr std::string_view DOSSIER_DES_EMPREINTES = "assets/";

// The file a path names under the root, or none when it names no regular file or tries to leave.
std::optional<std::filesystem::path> fichierDuChemin(const std::filesystem::path& racine, std::string_view chemin) {
  std::filesystem::path fichier = racine;
  std::size_t debut = 0;
  // `<=` lets the last segment through: `/assets/a.js` (12 characters) gives an empty segment,
  // `assets`, then `a.js` with fin at 12, and debut at 13 ends the loop.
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
  // The error_code form turns a failed lookup into none instead of a throw; a folder, such as the
  // root for `/`, gives none too.
  if (!std::filesystem::is_regular_file(fichier, erreur)) return std::nullopt;
  return fichier;
}

std::string lire(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

// Enough of a file's start to tell its type where its name says nothing.
std::string debutDe(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  std::string debut(64, '\0');
  flux.read(debut.data(), static_cast<std::streamsize>(debut.size()));
  // A file shorter than 64 bytes must not pass its padding zeros to the type's detection.
  debut.resize(static_cast<std::size_t>(flux.gcount()));
  return debut;
}

// A copy written before its file was (a file replaced, its copies left from an earlier build) is not it.
bool copieAJour(const std::filesystem::path& copie, const std::filesystem::path& fichier) {
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(copie, erreur)) return false;
  const auto copieEcrite = std::filesystem::last_write_time(copie, erreur);
  if (erreur) return false;
  const auto fichierEcrit = std::filesystem::last_write_time(fichier, erreur);
  // Equal times pass: file and copy may be written within one tick of the clock.
  return !erreur && copieEcrite >= fichierEcrit;
}

// What tells the copy sent apart: its size, its time of writing and its coding.
std::string etiquetteDe(const std::filesystem::path& envoye, std::string_view codage) {
  const auto taille = static_cast<std::uintmax_t>(std::filesystem::file_size(envoye));
  const auto ecrit = static_cast<std::intmax_t>(std::filesystem::last_write_time(envoye).time_since_epoch().count());
  // Two 64-bit numbers in hexadecimal take 32 characters at most, which leaves room for the
  // quotes, the dashes and the coding.
  char texte[64];
  std::snprintf(texte, sizeof texte, "\"%jx-%jx%s%.*s\"", taille, ecrit, codage.empty() ? "" : "-",
                static_cast<int>(codage.size()), codage.data());
  return texte;
}

}  // namespace

FichiersWeb::FichiersWeb(std::filesystem::path racine) : racine_(std::move(racine)) {
  // servir falls back on this page when a path names no file, so a root without it fails at once.
  if (!std::filesystem::is_regular_file(racine_ / "index.html")) {
    throw std::runtime_error("pas d'index.html dans " + racine_.string());
  }
}

Reponse FichiersWeb::servir(const Requete& requete) const {
  const std::filesystem::path fichier = fichierDuChemin(racine_, requete.chemin).value_or(racine_ / "index.html");
  const std::filesystem::path brotli = fichier.string() + ".br";
  const std::filesystem::path gzip = fichier.string() + ".gz";
  const Codage codage = codagePrefere(requete.codagesAcceptes.value_or(""), copieAJour(brotli, fichier), copieAJour(gzip, fichier));
  const std::filesystem::path& envoye = codage == Codage::brotli ? brotli : codage == Codage::gzip ? gzip : fichier;
  const std::string_view nomDuCodage = codage == Codage::brotli ? "br" : codage == Codage::gzip ? "gzip" : "";

  Reponse reponse;
  const std::string etiquette = etiquetteDe(envoye, nomDuCodage);
  // Judged on the file found, not on the path asked: a missing `/assets/absent.js` falls back on
  // index.html, which must not be kept for a year under that address.
  const bool garde = fichier.lexically_relative(racine_).generic_string().starts_with(DOSSIER_DES_EMPREINTES);
  reponse.entetes = {{"Cache-Control", std::string(garde ? GARDER_UN_AN : REDEMANDER)},
                     {"ETag", etiquette},
                     {"Vary", "Accept-Encoding"}};
  if (requete.etiquettesConnues && etiquetteConnue(*requete.etiquettesConnues, etiquette)) {
    reponse.statut = 304;
    return reponse;
  }
  reponse.corps = lire(envoye);
  if (codage != Codage::aucun) reponse.entetes.emplace_back("Content-Encoding", std::string(nomDuCodage));
  // Read from the original: a compressed copy's first bytes would tell the coding, not the type.
  const std::string debut = debutDe(fichier);
  reponse.typeDeContenu = socle::typeDeContenu(fichier.string(), std::span(reinterpret_cast<const std::uint8_t*>(debut.data()), debut.size()));
  return reponse;
}

}  // namespace ambrelune::serveur
