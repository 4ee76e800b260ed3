/*
 * Checks the resources built into the program against the files of the built page, then the lookup
 * rules and the decompression on small tables made here. Lookup turns a requested path into a
 * resource, falling back to the page for the router's addresses, and decompresser turns that
 * resource back into the original bytes or into nothing when the stream does not match its stated
 * size.
 */
#include "ressources.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "socle/types_de_contenu.h"

namespace ambrelune::hote {
namespace {

namespace fs = std::filesystem;
using Octets = std::vector<std::uint8_t>;

// Read in binary so the bytes compare exactly; a file that cannot be opened gives an empty vector.
Octets lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(entree), {});
}

TEST(RessourcesEmbarquees, LaTableTientChaqueFichierDeLaPageConstruiteEtRienDAutre) {
  std::map<std::string, fs::path> fichiers;
  for (const auto& entree : fs::recursive_directory_iterator(AMBRELUNE_PAGE)) {
    // Copies meant for the server are left out here because the table must not contain them.
    if (entree.is_regular_file() && !copiePourLeServeur(entree.path().filename().string())) {
      // The key takes the form used in the table: a leading slash, then the path relative to the
      // page's folder with forward slashes.
      fichiers["/" + entree.path().lexically_relative(AMBRELUNE_PAGE).generic_string()] = entree.path();
    }
  }
  // Both maps are ordered by path, so the two lists drawn from them compare directly, whatever the
  // order of the table or of the disk.
  std::map<std::string, const Ressource*> table;
  for (const Ressource& r : ressourcesEmbarquees().toutes()) table[std::string(r.chemin)] = &r;

  std::vector<std::string> cheminsDeLaTable, cheminsDesFichiers;
  for (const auto& [chemin, _] : table) cheminsDeLaTable.push_back(chemin);
  for (const auto& [chemin, _] : fichiers) cheminsDesFichiers.push_back(chemin);
  // Stops the test on a difference, since table.at below would throw for a file that has no entry.
  ASSERT_EQ(cheminsDeLaTable, cheminsDesFichiers);

  for (const auto& [chemin, fichier] : fichiers) {
    const Ressource& r = *table.at(chemin);
    const Octets octets = lire(fichier);
    EXPECT_EQ(decompresser(r), octets) << chemin;
    EXPECT_EQ(r.type, socle::typeDeContenu(chemin, octets)) << chemin;
    // Data that does not shrink may grow a little under compression; up to 16 extra bytes are
    // accepted.
    EXPECT_LE(r.compresse.size(), octets.size() + 16) << chemin;
  }
}

TEST(RessourcesEmbarquees, UneAdresseDuRouteurOuvreLaPage) {
  const Ressource* page = ressourcesEmbarquees().servir("/marketeur/bons-de-livraison");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->chemin, "/index.html");
  EXPECT_EQ(page->type, "text/html; charset=utf-8");
}

// Only the path matters to the lookup, so the content stays empty.
Ressource ressource(std::string_view chemin) { return Ressource{chemin, "text/plain", {}, 0}; }

TEST(TableDesRessources, UnCheminAbsentEssaieHtmlPuisIndexDuDossierPuisLaPage) {
  const Ressource avecPage[] = {ressource("/aide/index.html"), ressource("/apropos.html"), ressource("/assets/a.js"),
                                ressource("/index.html"), ressource("/notes"), ressource("/notes.html")};
  const TableDesRessources table(avecPage);
  struct Cas {
    const char* demande;
    const char* servi;
  };
  // An exact path comes first, so /notes wins over /notes.html. Otherwise /apropos finds
  // /apropos.html, /aide finds its folder's index, and the rest gets the page. Case counts:
  // /ASSETS/A.JS is not /assets/a.js.
  const Cas cas[] = {
      {"/assets/a.js", "/assets/a.js"},       {"/apropos", "/apropos.html"},
      {"/aide", "/aide/index.html"},          {"/notes", "/notes"},
      {"/marketeur/bons", "/index.html"},     {"/", "/index.html"},
      {"/assets/absent.js", "/index.html"},   {"/index.html", "/index.html"},
      {"/ASSETS/A.JS", "/index.html"},        {"", "/index.html"},
  };
  for (const auto& c : cas) {
    const Ressource* servie = table.servir(c.demande);
    ASSERT_NE(servie, nullptr) << c.demande;
    EXPECT_EQ(servie->chemin, c.servi) << c.demande;
  }

  const Ressource sansPage[] = {ressource("/assets/a.js")};
  // With no /index.html to fall back on, the answer is null, which callers have to expect.
  EXPECT_EQ(TableDesRessources(sansPage).servir("/marketeur"), nullptr);
}

TEST(TableDesRessources, DesOctetsQuiNeSontPasLeFluxAnnonceNeSeDecompressentPas) {
  const std::string texte = "Bon de livraison";
  Octets compresse(BrotliEncoderMaxCompressedSize(texte.size()));
  // Holds the buffer's capacity going in and the compressed length coming out, which is why the
  // vector is cut to it afterwards.
  std::size_t taille = compresse.size();
  ASSERT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, texte.size(),
                                    reinterpret_cast<const std::uint8_t*>(texte.data()), &taille, compresse.data()));
  compresse.resize(taille);

  EXPECT_EQ(decompresser(Ressource{"/a", "", compresse, texte.size()}), Octets(texte.begin(), texte.end()));
  // The stated size must be exact: one byte less or one byte more than the 16 of the text gives
  // nothing, and so does a stream missing its last byte.
  EXPECT_FALSE(decompresser(Ressource{"/a", "", compresse, texte.size() - 1}));
  EXPECT_FALSE(decompresser(Ressource{"/a", "", compresse, texte.size() + 1}));
  const Octets tronque(compresse.begin(), compresse.end() - 1);
  EXPECT_FALSE(decompresser(Ressource{"/a", "", tronque, texte.size()}));
}

}  // namespace
}  // namespace ambrelune::hote
