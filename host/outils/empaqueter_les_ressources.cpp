// Build step: compresses every file of the web application's build output (not the compressed copies it
// leaves for the company's server) with brotli into one blob, and writes the C++ table that links that
// blob into the host (assembler .incbin) and finds each file in it by path. Compressing at brotli's best quality is slow, so each compressed file is kept in a cache
// folder beside the blob, under the hash of its content; outputs are rewritten only when their content
// changes, so an identical web build neither recompresses nor relinks the host.
//
//   empaqueter_les_ressources <dossier web/dist> <table.cpp> <ressources.bin>
#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ressources.h"
#include "socle/types_de_contenu.h"

namespace fs = std::filesystem;
using Octets = std::vector<std::uint8_t>;

namespace {

Octets lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(entree), {});
}

void ecrireSiChange(const fs::path& chemin, const std::string& contenu) {
  std::ifstream existant(chemin, std::ios::binary);
  if (existant && std::string(std::istreambuf_iterator<char>(existant), {}) == contenu) return;
  std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
  sortie << contenu;
  if (!sortie) throw std::runtime_error("écriture impossible : " + chemin.string());
}

std::string empreinte(const Octets& octets) {
  unsigned char hache[crypto_generichash_BYTES];
  crypto_generichash(hache, sizeof hache, octets.data(), octets.size(), nullptr, 0);
  char hexa[sizeof hache * 2 + 1];
  sodium_bin2hex(hexa, sizeof hexa, hache, sizeof hache);
  return hexa;
}

Octets compresserSansCache(const Octets& octets) {
  Octets sortie(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(octets.size()), 64));
  std::size_t taille = sortie.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, octets.size(),
                             octets.data(), &taille, sortie.data())) {
    throw std::runtime_error("la compression brotli a échoué");
  }
  sortie.resize(taille);
  return sortie;
}

// Compressed files of the last run, by content hash; what this run does not use is removed at the end.
class Cache {
 public:
  explicit Cache(fs::path dossier) : dossier_(std::move(dossier)) { fs::create_directories(dossier_); }

  Octets compresser(const Octets& octets) {
    const fs::path fichier = dossier_ / (empreinte(octets) + ".br");
    utilises_.push_back(fichier.filename());
    if (fs::is_regular_file(fichier)) return lire(fichier);
    Octets compresse = compresserSansCache(octets);
    ecrireSiChange(fichier, std::string(compresse.begin(), compresse.end()));
    return compresse;
  }

  void oublierLeReste() const {
    for (const auto& entree : fs::directory_iterator(dossier_)) {
      if (std::find(utilises_.begin(), utilises_.end(), entree.path().filename()) == utilises_.end()) {
        fs::remove(entree.path());
      }
    }
  }

 private:
  fs::path dossier_;
  std::vector<fs::path> utilises_;
};

// A C++ string literal holding the bytes of `texte` exactly.
std::string litteral(const std::string& texte) {
  std::string sortie = "\"";
  for (const unsigned char c : texte) {
    const bool simple = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '/' || c == '.' || c == '-' || c == '_' || c == ' ' || c == '+' || c == ';' || c == '=';
    if (simple) {
      sortie += static_cast<char>(c);
    } else {
      const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                            static_cast<char>('0' + (c & 7))};
      sortie.append(octal, 4);
    }
  }
  return sortie + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage : empaqueter_les_ressources <dossier> <table.cpp> <ressources.bin>\n";
    return 2;
  }
  try {
    if (sodium_init() < 0) throw std::runtime_error("libsodium ne s'initialise pas");
    const fs::path dossier = argv[1];
    if (!fs::is_regular_file(dossier / "index.html")) {
      throw std::runtime_error(dossier.string() + " ne contient pas la page index.html : construisez la page (make web)");
    }
    std::vector<std::pair<std::string, fs::path>> fichiers;
    for (const auto& entree : fs::recursive_directory_iterator(dossier)) {
      if (entree.is_regular_file() && !ambrelune::hote::copiePourLeServeur(entree.path().filename().string())) {
        fichiers.emplace_back("/" + entree.path().lexically_relative(dossier).generic_string(), entree.path());
      }
    }
    std::sort(fichiers.begin(), fichiers.end());

    const std::string blobAbsolu = fs::absolute(argv[3]).string();
    if (blobAbsolu.find_first_of("\"\\\n") != std::string::npos) {
      throw std::runtime_error("le dossier de construction ne doit contenir ni guillemet ni barre oblique inverse");
    }
    Cache cache(fs::path(blobAbsolu).parent_path() / "ressources-cache");
    std::string blob;
    std::ostringstream table;
    table << "// Generated by empaqueter_les_ressources from the web application's build output.\n"
          << "#include <array>\n#include \"ressources.h\"\n\n"
          << "__asm__(\".section .rodata\\n.balign 16\\n.type ambrelune_ressources_octets, @object\\n"
          << "ambrelune_ressources_octets:\\n.incbin \\\"" << blobAbsolu << "\\\"\\n.previous\\n\");\n"
          << "extern \"C\" const std::uint8_t ambrelune_ressources_octets[];\n\n"
          << "namespace ambrelune::hote {\nnamespace {\n"
          << "const std::array<Ressource, " << fichiers.size() << "> RESSOURCES{{\n";
    for (const auto& [chemin, fichier] : fichiers) {
      const Octets octets = lire(fichier);
      const Octets compresse = cache.compresser(octets);
      const auto debut = std::span(octets).first(std::min<std::size_t>(octets.size(), 64));
      const std::string type(ambrelune::socle::typeDeContenu(chemin, debut));
      table << "    {" << litteral(chemin) << ", " << litteral(type)
            << ", {ambrelune_ressources_octets + " << blob.size() << ", " << compresse.size() << "}, "
            << octets.size() << "},\n";
      blob.append(compresse.begin(), compresse.end());
    }
    table << "}};\nconst TableDesRessources TABLE{RESSOURCES};\n}  // namespace\n\n"
          << "const TableDesRessources& ressourcesEmbarquees() { return TABLE; }\n\n}  // namespace ambrelune::hote\n";
    cache.oublierLeReste();
    ecrireSiChange(argv[3], blob);
    ecrireSiChange(argv[2], table.str());
  } catch (const std::exception& e) {
    std::cerr << "empaqueter_les_ressources : " << e.what() << "\n";
    return 1;
  }
}
