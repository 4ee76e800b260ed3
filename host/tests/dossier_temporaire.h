// Files for the host's tests: a fresh folder that goes with the object, and whole files read and written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ambrelune::essai {

struct DossierTemporaire {
  DossierTemporaire();
  ~DossierTemporaire();
  std::filesystem::path chemin;
};

std::string lireLeFichier(const std::filesystem::path& chemin);
void ecrireLeFichier(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets);

}  // namespace ambrelune::essai
