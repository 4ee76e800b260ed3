// The inflater against zlib's deflater (every block kind), and damaged streams.
#include "socle/classeur/inflation.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace ambrelune::socle {
namespace {

// Compresses in one call and returns a bare deflate stream: the negative window size makes zlib
// leave out its header and checksum, so infler meets the first block at byte 0.
std::string deflater(std::string_view octets, int niveau, int strategie) {
  z_stream z{};
  deflateInit2(&z, niveau, Z_DEFLATED, -15, 8, strategie);
  // The bound is asked for after deflateInit2 because it depends on the settings held in z. With
  // that much room, a single Z_FINISH call can write the whole stream.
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

// The fixed seed gives the same text on every run. A few fragments repeated with changing numbers
// offer the deflater many matches, and over 300,000 bytes go well past its 32 KB window.
std::string textes() {
  std::mt19937 hasard(7);
  std::string t;
  const char* mots[] = {"<row r=\"", "\"><c r=\"A", "\" t=\"s\"><v>", "</v></c>", "Gazole ", "45880", "</row>"};
  while (t.size() < 300'000) t += mots[hasard() % 7] + std::to_string(hasard() % 1000);
  return t;
}

TEST(Inflation, RendCeQueZlibADeflate) {
  std::mt19937 hasard(11);
  std::string aleatoire(100'000, '\0');
  for (char& c : aleatoire) c = static_cast<char>(hasard());
  struct Cas {
    const char* nom;
    int niveau;
    int strategie;
  };
  const Cas cas[] = {{"stocké", 0, Z_DEFAULT_STRATEGY}, {"fixe", 6, Z_FIXED}, {"dynamique", 9, Z_DEFAULT_STRATEGY},
                     {"Huffman seul", 6, Z_HUFFMAN_ONLY}, {"répétitions", 6, Z_RLE}};
  // At level 0 the 100,000 random bytes need at least two stored blocks, as one holds 65,535 at
  // most. The empty source must give an empty text, not a missing result.
  for (const std::string& source : {textes(), aleatoire, std::string(), std::string(1, 'a')}) {
    for (const Cas& c : cas) {
      EXPECT_EQ(infler(deflater(source, c.niveau, c.strategie), 1 << 30), source) << c.nom << " " << source.size();
    }
  }
}

TEST(Inflation, SArreteAuPlafond) {
  const std::string source = textes();
  const std::string flux = deflater(source, 9, Z_DEFAULT_STRATEGY);
  EXPECT_EQ(infler(flux, source.size()), source);
  // The ceiling is inclusive: the exact size passes, one byte less gives an empty result and not
  // an exception.
  EXPECT_FALSE(infler(flux, source.size() - 1));
  EXPECT_FALSE(infler(deflater(source, 0, Z_DEFAULT_STRATEGY), 1000));
}

TEST(Inflation, FluxAbimes) {
  const std::string bon = deflater(textes(), 9, Z_DEFAULT_STRATEGY);
  struct Cas {
    const char* nom;
    std::string flux;
  };
  // Strings holding zero bytes are given their length, or they would end at the first zero. In the
  // wrong-length case, 05 00 should be followed by its complement FA FF; the next case has that
  // right but brings three bytes out of five.
  const Cas cas[] = {
      {"vide", ""},
      {"bloc de type 3", "\x07"},
      {"coupé", bon.substr(0, bon.size() / 2)},
      {"stocké à la longueur fausse", std::string("\x01\x05\x00\x05\x00hello", 10)},
      {"stocké coupé", std::string("\x01\x05\x00\xfa\xffhel", 8)},
      // Fixed block: a length code then distance 1 with nothing written yet.
      {"distance avant le début", std::string("\x03\x02\x00", 3)},
  };
  // The ceiling of 1,048,576 is above the size of the text, so the cut stream cannot stop there
  // first and must be refused as damaged.
  for (const Cas& c : cas) EXPECT_THROW(infler(c.flux, 1 << 20), FluxDeflateAbime) << c.nom;
}

}  // namespace
}  // namespace ambrelune::socle
