/*
 * Creates a uniquely named folder for a test, removes it with the object, and reads or writes
 * whole files as raw bytes.
 */
#include "dossier_temporaire.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ambrelune::essai {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
  // `mkdtemp` replaces the six X in place, so it needs the string's own writable buffer.
  std::string modele = (fs::temp_directory_path() / "ambrelune-hote-XXXXXX").string();
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  chemin = modele;
}

DossierTemporaire::~DossierTemporaire() {
  // Errors are collected and dropped because a destructor must not throw.
  std::error_code ignore;
  fs::permissions(chemin, fs::perms::owner_all, fs::perm_options::add, ignore);  // a test may have closed it
  fs::remove_all(chemin, ignore);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string lireLeFichier(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entree), {});
}

void ecrireLeFichier(const fs::path& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                static_cast<std::streamsize>(octets.size()));
}

}  // namespace ambrelune::essai
