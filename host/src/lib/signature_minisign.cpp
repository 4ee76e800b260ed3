/*
 * Decodes the key and the signature text into fixed-size fields, then checks them in a fixed
 * order: algorithm, key identifier, signature of the file's hash, signature of the trusted
 * comment, version. The first check that fails returns its own sentence for the user and the later
 * ones do not run. The order matters at the end: the comment is compared with the version only
 * once the global signature has shown that the key's holder wrote it.
 */
#include "signature_minisign.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <vector>

namespace ambrelune::hote {
namespace {

constexpr std::size_t TAILLE_DE_L_ALGORITHME = 2;
constexpr std::size_t TAILLE_DE_L_IDENTIFIANT = 8;
// Serves both as the longest base64 text accepted and as the decoding buffer's size, which is
// enough because four characters give at most three bytes. The whole key text, itself in base64,
// must fit in it too.
constexpr std::size_t LONGUEUR_MAX_D_UNE_LIGNE = 1024;
constexpr std::string_view COMMENTAIRE = "untrusted comment: ";
constexpr std::string_view COMMENTAIRE_SIGNE = "trusted comment: ";

struct Cle {
  std::array<std::uint8_t, TAILLE_DE_L_IDENTIFIANT> identifiant;
  std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> publique;
};

// The second line of the text decodes to 2 + 8 + 64 = 74 bytes, split into the first three fields.
// `commentaireSigne` is kept without its prefix.
struct Signature {
  std::array<std::uint8_t, TAILLE_DE_L_ALGORITHME> algorithme;
  std::array<std::uint8_t, TAILLE_DE_L_IDENTIFIANT> identifiant;
  std::array<std::uint8_t, crypto_sign_BYTES> signature;
  std::string commentaireSigne;
  std::array<std::uint8_t, crypto_sign_BYTES> signatureGlobale;
};

// Base64 (with padding, nothing else around) to bytes; null when it is longer than a line may be or,
// given a size, not exactly that size.
std::optional<std::vector<std::uint8_t>> decoder(std::string_view texte, std::optional<std::size_t> taille = {}) {
  if (texte.size() > LONGUEUR_MAX_D_UNE_LIGNE) return std::nullopt;
  std::vector<std::uint8_t> octets(LONGUEUR_MAX_D_UNE_LIGNE);
  std::size_t lus = 0;
  const char* fin = nullptr;
  // Given an end pointer, libsodium stops at the first character outside base64 and still reports
  // success. Comparing `fin` with the end of the text is what refuses anything trailing.
  if (sodium_base642bin(octets.data(), octets.size(), texte.data(), texte.size(), nullptr, &lus, &fin,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      fin != texte.data() + texte.size() || (taille && lus != *taille)) {
    return std::nullopt;
  }
  octets.resize(lus);
  return octets;
}

// The text's lines, without their end ("\n" or "\r\n"); a last empty line is dropped.
std::vector<std::string_view> lignes(std::string_view texte) {
  // The views point into `texte`, which must outlive them. "a\r\n\nb\n" gives "a", "" and "b": an
  // empty line in the middle counts.
  std::vector<std::string_view> resultat;
  while (!texte.empty()) {
    const auto fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    resultat.push_back(ligne);
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return resultat;
}

// Two layers of base64: the outer one gives the two-line text, whose second line is base64 again,
// for 2 + 8 + 32 = 42 bytes.
std::optional<Cle> lireLaCle(std::string_view base64) {
  const auto texte = decoder(base64);
  if (!texte) return std::nullopt;
  const auto lignesDeLaCle = lignes(std::string_view(reinterpret_cast<const char*>(texte->data()), texte->size()));
  if (lignesDeLaCle.size() != 2 || !lignesDeLaCle[0].starts_with(COMMENTAIRE)) return std::nullopt;
  const auto octets = decoder(lignesDeLaCle[1], TAILLE_DE_L_ALGORITHME + TAILLE_DE_L_IDENTIFIANT + crypto_sign_PUBLICKEYBYTES);
  // A key is tagged "Ed" while the signature accepted below is tagged "ED"; the case matters in
  // both places.
  if (!octets || (*octets)[0] != 'E' || (*octets)[1] != 'd') return std::nullopt;
  Cle cle;
  std::copy_n(octets->begin() + TAILLE_DE_L_ALGORITHME, cle.identifiant.size(), cle.identifiant.begin());
  std::copy_n(octets->begin() + TAILLE_DE_L_ALGORITHME + TAILLE_DE_L_IDENTIFIANT, cle.publique.size(), cle.publique.begin());
  return cle;
}

std::optional<Signature> lireLaSignature(std::string_view texte) {
  const auto l = lignes(texte);
  // Exactly four lines: a comment, the file's signature, the trusted comment, the global
  // signature. Nothing after the first line's prefix is read.
  if (l.size() != 4 || !l[0].starts_with(COMMENTAIRE) || !l[2].starts_with(COMMENTAIRE_SIGNE)) return std::nullopt;
  const auto octets = decoder(l[1], TAILLE_DE_L_ALGORITHME + TAILLE_DE_L_IDENTIFIANT + crypto_sign_BYTES);
  const auto globale = decoder(l[3], crypto_sign_BYTES);
  if (!octets || !globale) return std::nullopt;
  Signature signature;
  std::copy_n(octets->begin(), signature.algorithme.size(), signature.algorithme.begin());
  std::copy_n(octets->begin() + TAILLE_DE_L_ALGORITHME, signature.identifiant.size(), signature.identifiant.begin());
  std::copy_n(octets->begin() + TAILLE_DE_L_ALGORITHME + TAILLE_DE_L_IDENTIFIANT, signature.signature.size(),
              signature.signature.begin());
  signature.commentaireSigne = std::string(l[2].substr(COMMENTAIRE_SIGNE.size()));
  std::copy(globale->begin(), globale->end(), signature.signatureGlobale.begin());
  return signature;
}

}  // namespace

std::optional<std::string> verifierLaSignature(std::string_view clePublique, std::span<const std::uint8_t> octets,
                                               std::string_view texteDeLaSignature, std::string_view version) {
  // `sodium_init` returns 1 when the library is already initialised, so only a negative result is
  // a failure and repeated checks work.
  if (sodium_init() < 0) return "La vérification des signatures n'est pas disponible.";
  if (clePublique.empty()) return "Aucune clé de mise à jour n'est intégrée à ce programme.";
  const auto cle = lireLaCle(clePublique);
  if (!cle) return "La clé de mise à jour intégrée à ce programme est illisible.";
  const auto signature = lireLaSignature(texteDeLaSignature);
  if (!signature) return "La signature de la mise à jour est illisible.";
  if (signature->algorithme != std::array<std::uint8_t, 2>{'E', 'D'}) {
    return "La signature de la mise à jour n'est pas dans le format attendu.";
  }
  // The identifier proves nothing by itself: it tells a different key from a damaged file, so that
  // the message is right. The signature below decides.
  if (signature->identifiant != cle->identifiant) {
    return "La mise à jour n'est pas signée avec la clé de ce programme.";
  }
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> empreinte;
  // The signature covers this 64-byte unkeyed hash, not the file's bytes, so the hash length must
  // stay the maximum.
  crypto_generichash(empreinte.data(), empreinte.size(), octets.data(), octets.size(), nullptr, 0);
  if (crypto_sign_verify_detached(signature->signature.data(), empreinte.data(), empreinte.size(),
                                  cle->publique.data()) != 0) {
    return "La signature de la mise à jour ne correspond pas au fichier téléchargé.";
  }
  // The global signature covers the 64 signature bytes followed by the comment without prefix or
  // line end: for "ambrelune-poste 0.1.1", 64 + 21 = 85 bytes.
  std::vector<std::uint8_t> signe(signature->signature.begin(), signature->signature.end());
  signe.insert(signe.end(), signature->commentaireSigne.begin(), signature->commentaireSigne.end());
  if (crypto_sign_verify_detached(signature->signatureGlobale.data(), signe.data(), signe.size(),
                                  cle->publique.data()) != 0) {
    return "Le commentaire signé de la mise à jour a été modifié.";
  }
  if (signature->commentaireSigne != "ambrelune-poste " + std::string(version)) {
    return "La mise à jour signée n'est pas la version " + std::string(version) + " annoncée.";
  }
  return std::nullopt;
}

}  // namespace ambrelune::hote
