#include "minisign_essai.h"

#include <sodium.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ambrelune::hote::essai {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
  std::string modele = (fs::temp_directory_path() / "ambrelune-maj-XXXXXX").string();
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  chemin = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ignore;
  fs::permissions(chemin, fs::perms::owner_all, fs::perm_options::add, ignore);
  fs::remove_all(chemin, ignore);
}

std::string lireLeFichier(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entree), {});
}

void ecrireLeFichier(const fs::path& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()),
                                                static_cast<std::streamsize>(octets.size()));
}

namespace {

void minisign(const std::string& arguments) {
  const std::string commande = std::string(AMBRELUNE_MINISIGN) + " " + arguments + " > /dev/null";
  if (std::system(commande.c_str()) != 0) throw std::runtime_error("échec de : " + commande);
}

}  // namespace

PaireDeCles::PaireDeCles() {
  const fs::path publique = dossier_.chemin / "cle.pub";
  minisign("-G -W -p " + publique.string() + " -s " + (dossier_.chemin / "cle.key").string());
  const std::string texte = lireLeFichier(publique);
  std::string base64(sodium_base64_ENCODED_LEN(texte.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(base64.data(), base64.size(), reinterpret_cast<const unsigned char*>(texte.data()), texte.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  base64.pop_back();  // the terminating NUL
  clePublique_ = base64;
}

std::string PaireDeCles::signer(const std::vector<std::uint8_t>& octets, const std::string& commentaireSigne,
                                bool ancienFormat) const {
  const fs::path fichier = dossier_.chemin / "a-signer";
  ecrireLeFichier(fichier, octets);
  minisign(std::string("-S ") + (ancienFormat ? "-l " : "") + "-s " + (dossier_.chemin / "cle.key").string() +
           " -m " + fichier.string() + " -t '" + commentaireSigne + "'");
  return lireLeFichier(fichier.string() + ".minisig");
}

}  // namespace ambrelune::hote::essai
