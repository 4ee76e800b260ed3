// A CSV file from raw bytes: read into rows whatever it holds, each cell then normalised as the
// take-over compares titles and names. A file of n bytes never gives more than n + 1 rows or cells.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "marketeur/reprise/lire_csv.h"
#include "marketeur/reprise/normaliser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const ambrelune::marketeur::LignesDuFichier lignes = ambrelune::marketeur::lireCsv(texte);
  std::size_t cellules = 0;
  for (const auto& ligne : lignes) {
    cellules += ligne.size();
    for (const auto& cellule : ligne) ambrelune::marketeur::normaliser(cellule);
  }
  if (lignes.size() > taille + 1 || cellules > taille + 1) __builtin_trap();
  return 0;
}
