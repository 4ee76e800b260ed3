/*
 * Checks which signatures verifierLaSignature accepts, using key pairs and signatures made in the
 * test. An empty optional means acceptance; a refusal is compared as its whole French sentence, so
 * rewording one in the program breaks these tests.
 */
#include "signature_minisign.h"

#include <gtest/gtest.h>

#include "minisign_essai.h"

namespace ambrelune::hote {
namespace {

using essai::PaireDeCles;

// Zeros sit inside the content, so it has to be handled with its length and not as text ending at
// the first zero.
const std::vector<std::uint8_t> PROGRAMME{0x7f, 'E', 'L', 'F', 2, 1, 1, 0, 42, 0, 255};

TEST(SignatureMinisign, SeuleUneSignatureDeLaCleSurCeFichierEtCetteVersionEstAcceptee) {
  const PaireDeCles cles;
  const PaireDeCles autres;
  const std::string bonne = cles.signer(PROGRAMME, "ambrelune-poste 0.1.2");
  std::vector<std::uint8_t> modifie = PROGRAMME;
  // Turns 42 into 43: the length stays the same and only the content can give the change away.
  modifie[8] ^= 1;
  std::string commentaireChange = bonne;
  // Edits the comment's text while the signature bytes stay those made for 0.1.2. Its row below
  // announces 0.1.9, so the version agrees with the comment and the refusal has to come from the
  // comment's own signature.
  commentaireChange.replace(commentaireChange.find("0.1.2"), 5, "0.1.9");

  struct Cas {
    const char* nom;
    std::string cle;
    std::vector<std::uint8_t> octets;
    std::string signature;
    std::string version;
    std::optional<std::string> refus;
  };
  // Rows start from the accepted one and spoil one aspect of it. For the version there are two
  // directions: a signature made for 0.1.3 when 0.1.2 is announced, and the valid 0.1.2 signature
  // offered as 0.2.0.
  const Cas cas[] = {
      {"signée pour cette version", cles.clePublique(), PROGRAMME, bonne, "0.1.2", std::nullopt},
      {"un octet changé", cles.clePublique(), modifie, bonne, "0.1.2",
       "La signature de la mise à jour ne correspond pas au fichier téléchargé."},
      {"une autre clé", cles.clePublique(), PROGRAMME, autres.signer(PROGRAMME, "ambrelune-poste 0.1.2"), "0.1.2",
       "La mise à jour n'est pas signée avec la clé de ce programme."},
      {"l'ancien format", cles.clePublique(), PROGRAMME, cles.signer(PROGRAMME, "ambrelune-poste 0.1.2", true),
       "0.1.2", "La signature de la mise à jour n'est pas dans le format attendu."},
      {"une autre version signée", cles.clePublique(), PROGRAMME, cles.signer(PROGRAMME, "ambrelune-poste 0.1.3"),
       "0.1.2", "La mise à jour signée n'est pas la version 0.1.2 annoncée."},
      {"une ancienne version présentée comme nouvelle", cles.clePublique(), PROGRAMME, bonne, "0.2.0",
       "La mise à jour signée n'est pas la version 0.2.0 annoncée."},
      {"le commentaire signé retouché", cles.clePublique(), PROGRAMME, commentaireChange, "0.1.9",
       "Le commentaire signé de la mise à jour a été modifié."},
      {"une signature tronquée", cles.clePublique(), PROGRAMME, bonne.substr(0, bonne.size() / 2), "0.1.2",
       "La signature de la mise à jour est illisible."},
      {"pas une signature", cles.clePublique(), PROGRAMME, "<html>404</html>", "0.1.2",
       "La signature de la mise à jour est illisible."},
      {"aucune clé intégrée", "", PROGRAMME, bonne, "0.1.2", "Aucune clé de mise à jour n'est intégrée à ce programme."},
      {"une clé illisible", "dW50cnVzdGVkIGNvbW1lbnQ6IHJpZW4K", PROGRAMME, bonne, "0.1.2",
       "La clé de mise à jour intégrée à ce programme est illisible."},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(verifierLaSignature(c.cle, c.octets, c.signature, c.version), c.refus) << c.nom;
  }
}

TEST(SignatureMinisign, LesFinsDeLigneWindowsSontLues) {
  const PaireDeCles cles;
  std::string signature = cles.signer(PROGRAMME, "ambrelune-poste 0.1.2");
  // After the insertion the newline sits at i + 1, so the search resumes at i + 2; from i + 1 it
  // would find the same newline forever. In "a\nb" the newline moves from 1 to 2 and the search
  // goes on from 3.
  for (std::size_t i = signature.find('\n'); i != std::string::npos; i = signature.find('\n', i + 2)) {
    signature.insert(i, "\r");
  }
  EXPECT_EQ(verifierLaSignature(cles.clePublique(), PROGRAMME, signature, "0.1.2"), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::hote
