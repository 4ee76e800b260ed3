// The written workbook: its bytes, its helpers, and an independent reader's view of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "socle/classeur/archive_zip.h"
#include "socle/classeur/classeur_xlsx.h"
#include "socle/classeur/colonnes.h"
#include "socle/classeur/crc32.h"
#include "socle/classeur/lire_xlsx.h"
#include "socle/classeur/nombres_du_classeur.h"
#include "socle/classeur/octets_zip.h"
#include "socle/classeur/texte_xml.h"
#include "socle/json.h"

namespace ambrelune::socle {
namespace {

// AMBRELUNE_TESTS must be a string literal set by the build, the root of the tests' folder.
const std::filesystem::path DOSSIER = std::filesystem::path(AMBRELUNE_TESTS) / "socle" / "classeur";

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives an empty string, so a comparison fails instead of throwing.
std::string lireFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The content of deux_lignes.xlsx: changing it here means regenerating that file. The explicit
// int64 picks the integer cell type without ambiguity.
FeuilleDuClasseur deuxLignes() {
  return {"Ventes", {{"Produit", "Litres"}, {"Gazole", std::int64_t{45880}}}};
}

TEST(ClasseurEcrit, Crc32DuStandard) {
  // 0xCBF43926 is the usual check value of CRC-32 over these nine digits.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
}

TEST(ClasseurEcrit, LettresDesColonnes) {
  struct Cas {
    std::int64_t rang;
    const char* lettres;
  };
  // The letters count without a zero: Z is 25, then AA is 26, ZZ is 26 + 676 - 1 = 701 and AAA is
  // 702. XFD is the last column a sheet may have. Each name is read back with a row number to show
  // that lireReference is the inverse.
  for (const Cas& c : {Cas{0, "A"}, Cas{25, "Z"}, Cas{26, "AA"}, Cas{701, "ZZ"}, Cas{702, "AAA"}, Cas{16383, "XFD"}}) {
    EXPECT_EQ(colonneDuClasseur(c.rang), c.lettres) << c.rang;
    const auto reference = lireReference(std::string(c.lettres) + "7");
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->colonne, c.rang);
  }
  EXPECT_THROW(colonneDuClasseur(-1), std::invalid_argument);
}

TEST(ClasseurEcrit, DeuxLignesOctetPourOctet) {
  const std::string octets = classeurXlsx(deuxLignes());
  // Equality to the byte means that nothing variable, such as the current time, may enter the
  // archive.
  EXPECT_EQ(octets, lireFichier(DOSSIER / "deux_lignes.xlsx"));
  // The end of central directory: six entries, a 384-byte directory, right before it.
  const std::size_t fin = octets.size() - 22;
  EXPECT_EQ(lire32(octets, fin), SIGNATURE_FIN);
  // Offsets 10, 12 and 16 of the closing record hold the number of entries, the directory's size
  // and its start. The start equals fin - 384 only if no byte lies between directory and record.
  EXPECT_EQ(lire16(octets, fin + 10), 6u);
  EXPECT_EQ(lire32(octets, fin + 12), 384u);
  EXPECT_EQ(lire32(octets, fin + 16), fin - 384);
}

TEST(ClasseurEcrit, ArchiveStockeeLisible) {
  const std::string zip = archiveZip({{"a.txt", "abc"}, {"dossier/é.txt", ""}});
  // Two local headers of 30 bytes, two central ones of 46, the closing 22, each name twice and the
  // 3 bytes of content: 215 in all. The second name takes 14 bytes because é is two in UTF-8. The
  // sum holds only for contents stored uncompressed.
  EXPECT_EQ(zip.size(), 2 * 30 + 5 + 3 + 14 + 2 * 46 + 5 + 14 + 22u);
  EXPECT_EQ(lire32(zip, 14), crc32("abc"));
  // Bit 11 of the flags declares names in UTF-8. It is set here on a member whose name is plain
  // ASCII.
  EXPECT_EQ(lire16(zip, 6), 0x0800u);
}

// What a tab's name and a text become, read back by our own reader.
TEST(ClasseurEcrit, NomsDOngletEtTextes) {
  struct Cas {
    const char* nom;
    std::string ecrit;
    std::string onglet;
    std::string lu;
  };
  const std::string quarante(40, 'n');
  // Each forbidden character becomes one space, so ": " leaves two. The limit is 31 characters and
  // not bytes: thirty e and one é are kept, which is 32 bytes.
  const Cas cas[] = {
      {"deux points et barres", "Ventes: 11/2026", "Ventes  11 2026", ""},
      {"interdits", "a\\b?c*d[e]f", "a b c d e f", ""},
      {"quarante caractères", quarante, quarante.substr(0, 31), ""},
      {"accentués comptés en caractères", std::string(30, 'e') + "éé", std::string(30, 'e') + "é", ""},
      {"nom vide", "", "Feuille 1", ""},
      {"échappé", "A & <B>", "A & <B>", ""},
  };
  for (const Cas& c : cas) {
    const auto feuilles = lireXlsx(classeurXlsx({c.ecrit, {{"x"}}}));
    EXPECT_EQ(feuilles.at(0).nom, c.onglet) << c.nom;
  }
  // The control character \x07 has no place in XML and is dropped. Line ends and the carriage
  // return must survive, though an XML reader normalises a raw one. An empty cell and an empty
  // text read alike, and the final "fin" keeps both inside the row.
  const auto lu = lireXlsx(classeurXlsx(
      {"T", {{"ligne 1\nligne 2", "bip\x07!", "tab\tcr\r", "\"q\" & <b>", std::monostate{}, "", "fin"}}}));
  EXPECT_EQ(lu.at(0).lignes.at(0),
            (std::vector<std::string>{"ligne 1\nligne 2", "bip!", "tab\tcr\r", "\"q\" & <b>", "", "", "fin"}));
  EXPECT_EQ(echapperXml("a\x01\x1f<\"&>\t\n\r"), "a&lt;&quot;&amp;&gt;&#9;&#10;&#13;");
  // \xff can start no character and \xc3 lacks its second byte, so each becomes its own U+FFFD.
  EXPECT_EQ(enUtf8("ok \xff\xc3"), "ok \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(ClasseurEcrit, NombresCommeJavaScriptLesEcrit) {
  struct Cas {
    double valeur;
    const char* texte;
  };
  // Digits are the fewest that give the same double back, hence 0.30000000000000004. Exponents
  // appear from 1e21 upwards and below 1e-6: 1e20 is written in full and 1.5e-6 as 0.0000015.
  // Negative zero loses its sign.
  const Cas cas[] = {{1e6, "1000000"},  {-0.0, "0"},     {0.1, "0.1"},           {-11700.5, "-11700.5"},
                     {1e21, "1e+21"},   {1e20, "100000000000000000000"},         {1e-7, "1e-7"},
                     {1.5e-6, "0.0000015"}, {123.456, "123.456"}, {0.1 + 0.2, "0.30000000000000004"},
                     {2.5e-300, "2.5e-300"}};
  for (const Cas& c : cas) EXPECT_EQ(ecrireNombre(c.valeur), c.texte) << c.texte;
}

TEST(ClasseurEcrit, NombresLusAQuinzeChiffres) {
  struct Cas {
    const char* ecrit;
    const char* lu;
  };
  // Rounding to fifteen significant digits removes the traces of binary fractions:
  // 11700.499999999998 becomes 11700.5. Text that is not entirely a number, such as "12 ", comes
  // back unchanged, and so does 1e400, which no double can hold.
  const Cas cas[] = {{"38000", "38000"},       {"11700.499999999998", "11700.5"}, {"0.30000000000000004", "0.3"},
                     {"1.5E3", "1500"},        {"-0", "0"},                       {"007", "7"},
                     {".5", "0.5"},            {"+2", "2"},                       {"9.99999999999999999", "10"},
                     {"1e400", "1e400"},       {"abc", "abc"},                    {"1e", "1e"},
                     {"", ""},                 {"12 ", "12 "}};
  for (const Cas& c : cas) EXPECT_EQ(nombreDuClasseur(c.ecrit), c.lu) << c.ecrit;
}

// openpyxl reads what we write: the same texts, and numbers as numbers.
TEST(ClasseurEcrit, UnLecteurIndependantLOuvre) {
  // The process number in the name keeps parallel runs from sharing a file.
  const auto chemin = std::filesystem::temp_directory_path() / ("ambrelune-ecrit-" + std::to_string(::getpid()) + ".xlsx");
  {
    // The enclosing block closes the stream, so the bytes are on disk before the other program
    // opens the file.
    std::ofstream f(chemin, std::ios::binary);
    f << classeurXlsx({"Ventes: 11/2026",
                       {{"Produit", "Litres", "Prix"},
                        {"Gazole", std::int64_t{45880}, 11700.5},
                        {"à la ligne\nsuite", std::int64_t{-3}, 1e21},
                        {"retour\r\nchariot\r", "tab\tulation"},
                        {std::monostate{}, "", "fin"}}});
  }
  const std::string commande = std::string(AMBRELUNE_PYTHON) + " " + (DOSSIER / "classeurs_openpyxl.py").string() +
                               " verifier " + chemin.string();
  FILE* sortie = ::popen(commande.c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string json;
  char tampon[4096];
  // Reads until the end of the output, since one fread may return only part of it. pclose comes
  // after, so the script is never left blocked on a full pipe.
  for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, sortie)) > 0;) json.append(tampon, n);
  EXPECT_EQ(::pclose(sortie), 0) << json;
  std::filesystem::remove(chemin);
  // Rows come back padded to three cells with null, and the empty text reads as null too.
  // Comparing parsed JSON ignores spacing.
  EXPECT_EQ(Json::parse(json), Json::parse(R"({"nom":"Ventes  11 2026","lignes":[
      ["Produit","Litres","Prix"],["Gazole",45880,11700.5],["à la ligne\nsuite",-3,1e21],
      ["retour\r\nchariot\r","tab\tulation",null],[null,null,"fin"]]})"));
}

}  // namespace
}  // namespace ambrelune::socle
