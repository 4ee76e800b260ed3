/*
 * Drives the minisign program through the shell to make a key pair and sign bytes with it. The
 * constructor generates both key files in the object's temporary folder and keeps the public one
 * in base64; signer then uses the secret one from that same folder, so signatures can be made as
 * long as the object lives.
 */
#include "minisign_essai.h"

#include <sodium.h>

#include <cstdlib>
#include <stdexcept>

namespace ambrelune::essai {

namespace fs = std::filesystem;

namespace {

// The arguments reach the shell as written, so callers do their own quoting. Standard output is
// dropped, and a non-zero status throws, which stops the test at the command that failed.
void minisign(const std::string& arguments) {
  const std::string commande = std::string(AMBRELUNE_MINISIGN) + " " + arguments + " > /dev/null";
  if (std::system(commande.c_str()) != 0) throw std::runtime_error("échec de : " + commande);
}

}  // namespace

PaireDeCles::PaireDeCles() {
  const fs::path publique = dossier_.chemin / "cle.pub";
  // With -W the secret key has no password, so neither this command nor the later signatures wait
  // for input.
  minisign("-G -W -p " + publique.string() + " -s " + (dossier_.chemin / "cle.key").string());
  const std::string texte = lireLeFichier(publique);
  // The length given by sodium counts the terminating NUL, hence the pop_back once the text is
  // written.
  std::string base64(sodium_base64_ENCODED_LEN(texte.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(base64.data(), base64.size(), reinterpret_cast<const unsigned char*>(texte.data()), texte.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  base64.pop_back();  // the terminating NUL
  clePublique_ = base64;
}

std::string PaireDeCles::signer(const std::vector<std::uint8_t>& octets, const std::string& commentaireSigne,
                                bool ancienFormat) const {
  // The same file name serves for each call, so the signature text is read back before returning.
  const fs::path fichier = dossier_.chemin / "a-signer";
  ecrireLeFichier(fichier, octets);
  minisign(std::string("-S ") + (ancienFormat ? "-l " : "") + "-s " + (dossier_.chemin / "cle.key").string() +
           " -m " + fichier.string() + " -t '" + commentaireSigne + "'");
  return lireLeFichier(fichier.string() + ".minisig");
}

}  // namespace ambrelune::essai
