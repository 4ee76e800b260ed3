// The regression run of a fuzzing target in the native tree: its entry point called once on every file
// of its seed corpus (the folder given), in name order. A crash or an abort fails the run; an empty or
// missing corpus fails it too, so that a renamed folder cannot pass for a clean replay.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : " << argv[0] << " <dossier du corpus>\n";
    return 2;
  }
  std::error_code erreur;
  std::vector<std::filesystem::path> fichiers;
  for (const auto& entree : std::filesystem::directory_iterator(argv[1], erreur)) {
    if (entree.is_regular_file()) fichiers.push_back(entree.path());
  }
  if (erreur || fichiers.empty()) {
    std::cerr << argv[1] << " : aucun fichier à rejouer\n";
    return 1;
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const auto& fichier : fichiers) {
    std::ifstream flux(fichier, std::ios::binary);
    const std::vector<char> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::cout << fichiers.size() << " entrées rejouées depuis " << argv[1] << '\n';
  return 0;
}
