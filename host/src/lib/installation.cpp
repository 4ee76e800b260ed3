/*
 * Replaces a program file by completing a temporary neighbour and renaming it into place, so
 * whoever opens the final path finds either the old file or the new one, whole. Errors come back
 * as French texts that include the system's reason, and errno is saved before any cleanup can
 * change it.
 */
#include "installation.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ambrelune::hote {
namespace {

namespace fs = std::filesystem;

constexpr int ESSAIS_DE_NOM = 8;

std::string raison(const std::string& quoi, int erreur) {
  return "La mise à jour ne s'installe pas : " + quoi + " (" + std::strerror(erreur) + ").";
}

// Twelve random bytes become 24 hexadecimal digits, high half first: the byte 0x3f adds "3f". Null
// when the system does not deliver all twelve.
std::optional<std::string> nomAleatoire(const fs::path& executable) {
  unsigned char octets[12];
  if (getrandom(octets, sizeof octets, 0) != static_cast<ssize_t>(sizeof octets)) return std::nullopt;
  static constexpr char HEXA[] = "0123456789abcdef";
  std::string nom = "." + executable.filename().string() + ".";
  for (const unsigned char o : octets) {
    nom += HEXA[o >> 4];
    nom += HEXA[o & 15];
  }
  return nom + ".nouveau";
}

// A write may take only part of the bytes, so the span shrinks by what was taken until it is
// empty; an interrupted write is tried again. Empty input succeeds at once.
bool toutEcrire(int fichier, std::span<const std::uint8_t> octets) {
  while (!octets.empty()) {
    const ssize_t ecrits = write(fichier, octets.data(), octets.size());
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) return false;
    octets = octets.subspan(static_cast<std::size_t>(ecrits));
  }
  return true;
}

}  // namespace

std::optional<std::string> remplacerLExecutable(const fs::path& executable, std::span<const std::uint8_t> octets) {
  const fs::path dossier = executable.parent_path();
  fs::path provisoire;
  int fichier = -1;
  for (int essai = 0; essai < ESSAIS_DE_NOM && fichier < 0; ++essai) {
    const auto nom = nomAleatoire(executable);
    if (!nom) return "La mise à jour ne s'installe pas : aucun aléa n'est disponible.";
    provisoire = dossier / *nom;
    fichier = open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRWXU);
    // Only a name already taken deserves another draw.
    if (fichier < 0 && errno != EEXIST) break;
  }
  if (fichier < 0) {
    const int erreur = errno;
    return raison("le dossier « " + dossier.string() + " » n'accepte pas le nouveau programme", erreur);
  }

  // Serves the steps where the descriptor is still open; the later ones only have the temporary
  // file to remove.
  const auto abandonner = [&](const std::string& quoi) {
    const int erreur = errno;
    close(fichier);
    unlink(provisoire.c_str());
    return raison(quoi, erreur);
  };
  if (!toutEcrire(fichier, octets)) return abandonner("le nouveau programme ne s'écrit pas");
  // Flushed before the rename, so that a crash cannot leave the final name on contents that never
  // reached the disk.
  if (fsync(fichier) != 0) return abandonner("le nouveau programme ne s'enregistre pas sur le disque");
  // Unlike the mode given to open, this one is not reduced by the umask: the file ends up as 0755.
  if (fchmod(fichier, S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) != 0) {
    return abandonner("le nouveau programme ne peut pas être rendu exécutable");
  }
  if (close(fichier) != 0) {
    const int erreur = errno;
    unlink(provisoire.c_str());
    return raison("le nouveau programme ne s'écrit pas", erreur);
  }
  if (rename(provisoire.c_str(), executable.c_str()) != 0) {
    const int erreur = errno;
    unlink(provisoire.c_str());
    return raison("le programme en place ne peut pas être remplacé", erreur);
  }
  // The rename itself reaches the disk with the folder.
  if (const int dossierOuvert = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dossierOuvert >= 0) {
    fsync(dossierOuvert);
    close(dossierOuvert);
  }
  return std::nullopt;
}

// On Linux this link reads differently once the running file has been replaced, so the path must
// be taken before the installation. Throws when the link cannot be read.
fs::path cheminDeCetExecutable() { return fs::read_symlink("/proc/self/exe"); }

}  // namespace ambrelune::hote
