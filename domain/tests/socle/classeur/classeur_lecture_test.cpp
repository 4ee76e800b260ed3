// Reading workbooks: those an independent program writes, and the files that must be refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "socle/classeur/archive_zip.h"
#include "socle/classeur/classeur_illisible.h"
#include "socle/classeur/classeur_xlsx.h"
#include "socle/classeur/inflation.h"
#include "socle/classeur/lire_xlsx.h"
#include "socle/classeur/octets_zip.h"

namespace ambrelune::socle {
namespace {

using Lignes = std::vector<std::vector<std::string>>;

const std::filesystem::path DOSSIER = std::filesystem::path(AMBRELUNE_TESTS) / "socle" / "classeur";

// A sample that is missing reads as an empty string, which lireXlsx refuses as no workbook.
std::string lireFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Raw deflate of `octets` by zlib.
std::string deflater(std::string_view octets) {
  // The zeroed structure matters: deflateInit2 reads the allocator fields, and null ones select
  // zlib's own.
  z_stream z{};
  // The negative window size asks for a bare deflate stream without zlib header or checksum, the
  // form a ZIP member holds.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  // deflateBound is asked after the initialisation, since it depends on the settings. With that
  // much room a single call with Z_FINISH completes the stream.
  std::string sortie(deflateBound(&z, octets.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(octets.data()));
  z.avail_in = static_cast<uInt>(octets.size());
  z.next_out = reinterpret_cast<Bytef*>(sortie.data());
  z.avail_out = static_cast<uInt>(sortie.size());
  deflate(&z, Z_FINISH);
  sortie.resize(z.total_out);
  deflateEnd(&z);
  return sortie;
}

// A workbook of the members given, the named one deflated from `contenu` (method 8 set by hand in the
// stored archive's two headers).
std::string avecUnMembreDeflate(std::vector<FichierZip> membres, const std::string& nom, const std::string& flux) {
  // nom must be one of the members: the search has no other end.
  std::size_t rang = 0;
  while (membres[rang].nom != nom) ++rang;
  // flux is already compressed. archiveZip stores it as plain content, so the sizes and CRC in the
  // headers are those of the compressed bytes.
  membres[rang].contenu = flux;
  std::string zip = archiveZip(membres);
  for (std::size_t i = 0; i + 4 <= zip.size(); ++i) {
    const std::uint32_t signature = lire32(zip, i);
    // The name follows 30 fixed bytes in a local header and 46 in a central one. Comparing it
    // skips the other members, and signatures that occur by chance inside a content.
    const std::size_t nomEn = signature == SIGNATURE_LOCALE ? 30 : signature == SIGNATURE_CENTRALE ? 46 : 0;
    if (nomEn == 0 || zip.compare(i + nomEn, nom.size(), nom) != 0) continue;
    // The method sits at offset 8 of the local header and 10 of the central one. Writing the low
    // byte is enough, since the high byte of a stored member is already 0.
    zip[i + (signature == SIGNATURE_LOCALE ? 8 : 10)] = 8;
  }
  return zip;
}

// The members of a small workbook whose sheet is `feuille`.
std::vector<FichierZip> classeurMinimal(std::string feuille) {
  // The order counts: a refusal case below takes entries 0 and 1 to leave the sheet itself out.
  return {{"xl/workbook.xml", R"(<workbook><sheets><sheet name="F" r:id="rId1"/></sheets></workbook>)"},
          {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="/xl/f.xml"/></Relationships>)"},
          {"xl/f.xml", std::move(feuille)}};
}

// The samples are written once for the suite, by a Python script using openpyxl, into a folder
// that carries the process number. The tests then only read them, through lire, and the folder
// goes when the suite ends.
class ClasseurLu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dossier_ = std::filesystem::temp_directory_path() / ("ambrelune-classeurs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    const std::string commande = std::string(AMBRELUNE_PYTHON) + " " +
                                 (DOSSIER / "classeurs_openpyxl.py").string() + " ecrire " + dossier_.string();
    // A script that fails makes the suite fail here, rather than later on samples that do not
    // exist.
    ASSERT_EQ(std::system(commande.c_str()), 0);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dossier_); }
  static std::vector<FeuilleLue> lire(const char* nom) { return lireXlsx(lireFichier(dossier_ / nom)); }

  // Static because the suite's set-up and tear-down are static, and inline so that it can be
  // defined in the class.
  static inline std::filesystem::path dossier_;
};

TEST_F(ClasseurLu, CeQuOpenpyxlEcrit) {
  const auto feuilles = lire("divers.xlsx");
  ASSERT_EQ(feuilles.size(), 2u);
  EXPECT_EQ(feuilles[0].nom, "Ventes");
  // Empty rows are kept, so index i is row i + 1 of the sheet. 46027 is the serial number of
  // 2026-01-05: the cell's style, not its value, decides whether it reads as a day.
  EXPECT_EQ(feuilles[0].lignes, (Lignes{{},
                                        {"Texte", "45880", "11700.5", "VRAI", "FAUX"},
                                        {},
                                        {},
                                        {"2026-01-05", "2026-01-05", "46027", "a & b <c>", "46027.75"}}));
  EXPECT_EQ(feuilles[1].nom, "Deuxième");
  EXPECT_EQ(feuilles[1].lignes, (Lignes{{"x"}}));
  // In the 1904 date system a serial number falls 1462 days later than in the usual one: 46027 is
  // 2026-01-05 in one and 2030-01-06 in the other.
  EXPECT_EQ(lire("systeme_1904.xlsx")[0].lignes, (Lignes{{"2030-01-06"}}));
  // With no styles nothing marks the cell as a date. The same position reads 2026-01-05 in
  // divers.xlsx.
  EXPECT_EQ(lire("sans_styles.xlsx")[0].lignes[4][0], "46027");
}

// Shared strings: rich runs joined, the phonetic run left out, an empty item and an index out of range
// give empty texts; cells without a reference follow the previous one. Prefixed names read alike.
TEST_F(ClasseurLu, TextesPartagesEtNomsPrefixes) {
  for (const char* nom : {"textes_partages.xlsx", "prefixes.xlsx"}) {
    const auto lignes = lire(nom)[0].lignes;
    ASSERT_EQ(lignes.size(), 5u) << nom;
    EXPECT_EQ(lignes[1][0], "Texte") << nom;
    EXPECT_EQ(lignes[4], (std::vector<std::string>{"2026-01-05", "2026-01-05", "46027", "a & b", "46027.75", ""}))
        << nom;
  }
}

TEST_F(ClasseurLu, CeQueNousEcrivons) {
  const auto feuilles = lireXlsx(classeurXlsx({"Stock", {{"Cuve", std::int64_t{45880}, 0.5}, {}, {"fin"}}}));
  ASSERT_EQ(feuilles.size(), 1u);
  // Numbers come back as text, and the empty row between two filled ones is not lost.
  EXPECT_EQ(feuilles[0].lignes, (Lignes{{"Cuve", "45880", "0.5"}, {}, {"fin"}}));
}

TEST(ClasseurRefuse, UneTableDeFichiers) {
  const std::string bon = classeurXlsx({"F", {{"a"}}});
  // The closing record is the last 22 bytes and holds the directory's start at offset 16, hence 6
  // bytes from the end.
  const std::size_t repertoire = lire32(bon, bon.size() - 6);
  std::string centraleAbimee = bon;
  centraleAbimee[repertoire] = 'X';
  std::string localeAbimee = bon;
  // Searching from byte 4 skips the first member's header, so the second one is damaged and the
  // file still begins like a ZIP.
  localeAbimee[localeAbimee.find("PK\x03\x04", 4)] = 'X';
  // One row past the last that a sheet may have, 1048576. The cell just inside the limit is read
  // in the test of the distant cell.
  const std::string cellulesLoin =
      R"(<worksheet><sheetData><row r="1048577"><c r="XFD1048577"><v>1</v></c></row></sheetData></worksheet>)";
  std::string tropDeCellules = "<worksheet><sheetData>";
  // Each row holds a single cell in the last column, so it counts for 16384: 320 × 16384 is
  // 5242880, past five million, from a few kilobytes of XML.
  for (int i = 0; i < 320; ++i) tropDeCellules += R"(<row><c r="XFD1"/></row>)";
  tropDeCellules += "</sheetData></worksheet>";
  // 70 MiB of zeros: a few tens of kilobytes deflated.
  const std::string bombe = deflater(std::string(std::size_t{70} << 20, '\0'));
  // Guards the premise of the case: less than 100000 bytes that unfold to 73400320.
  ASSERT_LT(bombe.size(), 100'000u);
  // Damaged sheets whose first row reads well: nothing of them may be taken.
  const std::string premiereLigne = R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row>)";
  std::string octetsQuelconques(4096, '\0');
  // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
  std::mt19937 hasard(89);
  for (char& c : octetsQuelconques) c = static_cast<char>(hasard());
  // The tags are balanced, so depth is the only oddity. A reader that called itself for each level
  // could exhaust the stack.
  std::string millionDImbriques = premiereLigne;
  for (int i = 0; i < 1'000'000; ++i) millionDImbriques += "<x>";
  for (int i = 0; i < 1'000'000; ++i) millionDImbriques += "</x>";
  millionDImbriques += "</sheetData></worksheet>";
  // The cell asks for text 0, which is complete, but the table breaks off in the next item. The
  // whole workbook is refused rather than read in part.
  std::vector<FichierZip> textesCoupes = classeurMinimal(premiereLigne + R"(<row><c t="s"><v>0</v></c></row></sheetData></worksheet>)");
  textesCoupes.push_back({"xl/sharedStrings.xml", "<sst><si><t>Gazole</t></si><si><t>Ess"});

  struct Cas {
    const char* nom;
    std::string octets;
    const char* phrase;
  };
  // The sentence tells three situations apart: bytes that are no ZIP, or a ZIP without a workbook;
  // a workbook whose archive or XML is damaged or too large; and one with no sheet to read. In the
  // cut directory, the closing record is put back after the first 60 bytes, so it still announces
  // the full directory.
  const Cas cas[] = {
      {"un CSV", "Produit;Litres\nGazole;45880\n", PAS_UN_CLASSEUR},
      {"un .xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'), PAS_UN_CLASSEUR},
      {"un fichier vide", "", PAS_UN_CLASSEUR},
      {"une signature sans répertoire", bon.substr(0, 100), PAS_UN_CLASSEUR},
      {"un zip sans classeur", archiveZip({{"a.txt", "a"}}), PAS_UN_CLASSEUR},
      {"une mauvaise signature centrale", centraleAbimee, CLASSEUR_ABIME},
      {"un en-tête local abîmé", localeAbimee, CLASSEUR_ABIME},
      {"un répertoire coupé", bon.substr(0, repertoire + 60) + bon.substr(bon.size() - 22), CLASSEUR_ABIME},
      {"aucune feuille", archiveZip({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}), AUCUNE_FEUILLE},
      {"une feuille sans membre", archiveZip({classeurMinimal("")[0], classeurMinimal("")[1]}), AUCUNE_FEUILLE},
      {"une cellule en XFD1048577", archiveZip(classeurMinimal(cellulesLoin)), CLASSEUR_ABIME},
      {"plus de cinq millions de cellules", archiveZip(classeurMinimal(tropDeCellules)), CLASSEUR_ABIME},
      {"une bombe deflate", avecUnMembreDeflate(classeurMinimal(""), "xl/f.xml", bombe), CLASSEUR_ABIME},
      {"une feuille coupée au milieu d'un texte",
       archiveZip(classeurMinimal(premiereLigne + R"(<row r="2"><c r="A2" t="inlineStr"><is><t>Gaz)")), CLASSEUR_ABIME},
      {"une feuille aux balises croisées",
       archiveZip(classeurMinimal(premiereLigne + R"(<row r="2"><c r="A2"><v>2</c></v></row></sheetData></worksheet>)")),
       CLASSEUR_ABIME},
      {"une feuille d'octets quelconques", archiveZip(classeurMinimal(octetsQuelconques)), CLASSEUR_ABIME},
      {"une feuille d'un million d'éléments imbriqués",
       avecUnMembreDeflate(classeurMinimal(""), "xl/f.xml", deflater(millionDImbriques)), CLASSEUR_ABIME},
      {"des textes partagés coupés", archiveZip(textesCoupes), CLASSEUR_ABIME},
  };
  for (const Cas& c : cas) {
    try {
      // The catch takes only ClasseurIllisible. A FluxDeflateAbime here would escape it and fail
      // the test.
      lireXlsx(c.octets);
      ADD_FAILURE() << c.nom << " : lu sans erreur";
    } catch (const ClasseurIllisible& e) {
      EXPECT_STREQ(e.what(), c.phrase) << c.nom;
    }
  }
}

TEST(ClasseurRefuse, UnFluxDeflateAbimeEstUneAutreErreur) {
  std::string flux = deflater(R"(<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>)");
  // Bits 1 and 2 of the first byte hold the block type, and bit 0, which marks the last block, is
  // left alone. Type 3 is reserved, so inflation fails at once.
  flux[0] = static_cast<char>(flux[0] | 0x06);  // block type 3
  EXPECT_THROW(lireXlsx(avecUnMembreDeflate(classeurMinimal(""), "xl/f.xml", flux)), FluxDeflateAbime);
}

TEST(ClasseurLuDeLoin, UneCelluleLointaineNAlloueQueSaLigne) {
  // The last cell of the largest sheet. Rows before it stay empty vectors and only its own row is
  // widened to 16384; a filled rectangle would need 17179869184 texts.
  const auto feuilles = lireXlsx(archiveZip(classeurMinimal(
      R"(<worksheet><sheetData><row r="1048576"><c r="XFD1048576"><v>7</v></c></row></sheetData></worksheet>)")));
  ASSERT_EQ(feuilles[0].lignes.size(), 1048576u);
  EXPECT_TRUE(feuilles[0].lignes[0].empty());
  EXPECT_EQ(feuilles[0].lignes.back().size(), 16384u);
  EXPECT_EQ(feuilles[0].lignes.back().back(), "7");
}

// Fixed-seed mutations of valid workbooks (stored and deflated): every one is read or refused with one
// of the two errors, never anything else (the fuzz build runs this under AddressSanitizer).
TEST(ClasseurMute, NiPlantageNiAutreErreur) {
  std::vector<std::string> sources = {classeurXlsx({"F", {{"a", std::int64_t{1}, 2.5}, {std::monostate{}, "b"}}})};
  // The first cell refers to a shared text although the workbook has no table of them, and the
  // second has no reference, so it takes the place after B2. Mutations thus start from the less
  // common paths too.
  const std::string feuille =
      R"(<worksheet><sheetData><row r="2"><c r="B2" t="s"><v>0</v></c><c s="0"><v>3</v></c></row></sheetData></worksheet>)";
  sources.push_back(avecUnMembreDeflate(classeurMinimal(feuille), "xl/f.xml", deflater(feuille)));
  std::mt19937 hasard(20261213);
  int lus = 0;
  for (const std::string& source : sources) {
    for (int essai = 0; essai < 3000; ++essai) {
      std::string octets = source;
      const int changements = 1 + static_cast<int>(hasard() % 8);
      for (int i = 0; i < changements; ++i) {
        // Truncation keeps at least one byte, so the size is never 0 and the modulo stays valid.
        const std::size_t position = hasard() % octets.size();
        switch (hasard() % 3) {
          case 0: octets[position] = static_cast<char>(hasard()); break;
          // Flips a single bit, a smaller change than the random byte above: it may alter a length
          // or a flag and leave the rest readable.
          case 1: octets[position] ^= static_cast<char>(1 << (hasard() % 8)); break;
          default: octets.resize(position + 1); break;
        }
      }
      // Both empty catches are accepted outcomes. Any other exception leaves the loop and fails
      // the test.
      try {
        lireXlsx(octets);
        ++lus;
      } catch (const ClasseurIllisible&) {
      } catch (const FluxDeflateAbime&) {
      }
    }
  }
  // Without this the test would also pass if every mutated file were refused and the reading
  // itself were never exercised.
  EXPECT_GT(lus, 0);
}

}  // namespace
}  // namespace ambrelune::socle
