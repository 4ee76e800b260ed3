/*
 * Builds the archive in one pass, growing two strings side by side: archive receives each local
 * header with its name and content, repertoire the matching directory entry. The directory is
 * appended after the last content, then the end record that locates it. Both headers go through
 * ecrireDescription, so their checksum and sizes agree.
 */
#include "socle/classeur/archive_zip.h"

#include <cstdint>

#include "socle/classeur/crc32.h"
#include "socle/classeur/octets_zip.h"

namespace ambrelune::socle {

namespace {

constexpr std::uint16_t VERSION_20 = 20;
constexpr std::uint16_t NOMS_EN_UTF8 = 0x0800;

// What the local header and the central directory header say alike: version needed to the name length.
void ecrireDescription(std::string& sortie, const FichierZip& fichier, std::uint32_t crc) {
  ajouter16(sortie, VERSION_20);
  ajouter16(sortie, NOMS_EN_UTF8);
  ajouter16(sortie, 0);  // stored
  ajouter32(sortie, 0);  // time and date
  ajouter32(sortie, crc);
  // Compressed then uncompressed size, equal because nothing is compressed.
  ajouter32(sortie, static_cast<std::uint32_t>(fichier.contenu.size()));
  ajouter32(sortie, static_cast<std::uint32_t>(fichier.contenu.size()));
  ajouter16(sortie, static_cast<std::uint16_t>(fichier.nom.size()));
}

}  // namespace

std::string archiveZip(const std::vector<FichierZip>& fichiers) {
  std::string archive;
  std::string repertoire;
  for (const FichierZip& fichier : fichiers) {
    const std::uint32_t crc = crc32(fichier.contenu);
    // Taken before the local header is appended, since the directory must point at its signature.
    // A first file with a 1-byte name and 5 bytes of content puts the second at 30 + 1 + 5 = 36.
    const auto position = static_cast<std::uint32_t>(archive.size());
    ajouter32(archive, SIGNATURE_LOCALE);
    ecrireDescription(archive, fichier, crc);
    ajouter16(archive, 0);  // extra length
    archive += fichier.nom;
    archive += fichier.contenu;

    ajouter32(repertoire, SIGNATURE_CENTRALE);
    ajouter16(repertoire, VERSION_20);  // made by
    ecrireDescription(repertoire, fichier, crc);
    ajouter16(repertoire, 0);  // extra length
    ajouter16(repertoire, 0);  // comment length
    ajouter16(repertoire, 0);  // disk number
    ajouter16(repertoire, 0);  // internal attributes
    ajouter32(repertoire, 0);  // external attributes
    ajouter32(repertoire, position);
    repertoire += fichier.nom;
  }
  const auto debutDuRepertoire = static_cast<std::uint32_t>(archive.size());
  archive += repertoire;
  ajouter32(archive, SIGNATURE_FIN);
  ajouter16(archive, 0);
  ajouter16(archive, 0);
  // Entries on this disk, then in total; both fields are 16-bit, so the caller must stay within
  // 65535 files.
  ajouter16(archive, static_cast<std::uint16_t>(fichiers.size()));
  ajouter16(archive, static_cast<std::uint16_t>(fichiers.size()));
  ajouter32(archive, static_cast<std::uint32_t>(repertoire.size()));
  ajouter32(archive, debutDuRepertoire);
  ajouter16(archive, 0);  // comment length
  return archive;
}

}  // namespace ambrelune::socle
