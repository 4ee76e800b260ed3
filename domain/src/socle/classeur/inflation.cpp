/*
 * Decodes a deflate stream block by block: three header bits mark the last block and choose
 * between stored bytes, the fixed Huffman codes and codes carried by the block itself. Both
 * Huffman kinds end in the same symbol loop, which appends literals or copies from the output
 * already produced, so the output doubles as the history and must stay whole across blocks. Two
 * outcomes are kept apart: damage throws from wherever it is met, while reaching the cap travels
 * up as false and becomes null.
 */
#include "socle/classeur/inflation.h"

#include <array>
#include <cstdint>

namespace ambrelune::socle {

namespace {

constexpr int BITS_MAX = 15;
constexpr int LITTERAUX_MAX = 288;
constexpr int DISTANCES_MAX = 30;

// Indexed by the symbol minus 257; the extra bits are added to the base. Symbol 266 has rank 9,
// base 13 and one extra bit, so it covers lengths 13 and 14.
constexpr std::array<std::uint16_t, 29> LONGUEUR_DE_BASE = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                            15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                            67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LONGUEUR_EN_PLUS = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance symbol in the same way: symbol 4 has base 5 and one extra bit, for
// distances 5 and 6.
constexpr std::array<std::uint16_t, 30> DISTANCE_DE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> DISTANCE_EN_PLUS = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                           6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

[[noreturn]] void abime(const char* pourquoi) { throw FluxDeflateAbime(std::string("flux deflate abîmé : ") + pourquoi); }

// A canonical Huffman code: how many codes of each length, and the symbols in code order. Decoding
// walks the lengths, as the code is canonical: a few steps per symbol, no table to build.
struct Huffman {
  std::array<std::uint16_t, BITS_MAX + 1> nombre{};
  std::array<std::uint16_t, LITTERAUX_MAX> symboles{};
};

// Builds the code of `longueurs`; false when it is over-subscribed. An incomplete code is accepted (a
// lone distance code is), and a symbol it does not hold is refused when met.
bool construire(Huffman& h, const std::uint8_t* longueurs, int n) {
  h.nombre.fill(0);
  for (int s = 0; s < n; ++s) ++h.nombre[longueurs[s]];
  // No symbol has a code. The counts for lengths 1 to 15 are then zero, so decoder throws if this
  // code is ever used; a block of literals alone may thus come without distances.
  if (h.nombre[0] == n) return true;
  // The codes still free at each length, doubled by every further bit. Lengths 1, 2, 2 end at 0;
  // lengths 1, 1, 1 give 2 - 3 = -1 and are refused.
  int restant = 1;
  for (int l = 1; l <= BITS_MAX; ++l) {
    restant = (restant << 1) - h.nombre[l];
    if (restant < 0) return false;
  }
  std::array<std::uint16_t, BITS_MAX + 1> position{};
  // Where each length starts in symboles, which is sorted by length, then by symbol. Lengths 2, 1,
  // 2 for symbols 0, 1, 2 give the order 1, 0, 2.
  for (int l = 1; l < BITS_MAX; ++l) position[l + 1] = position[l] + h.nombre[l];
  for (int s = 0; s < n; ++s) {
    if (longueurs[s] != 0) h.symboles[position[longueurs[s]]++] = static_cast<std::uint16_t>(s);
  }
  return true;
}

class Inflateur {
 public:
  Inflateur(std::string_view flux, std::size_t plafond) : flux_(flux), plafond_(plafond) {}

  bool inflerTout() {
    bool dernier = false;
    while (!dernier) {
      dernier = bits(1) == 1;
      const int type = bits(2);
      bool dansLePlafond = false;
      if (type == 0) {
        dansLePlafond = blocStocke();
      } else if (type == 1) {
        dansLePlafond = blocFixe();
      } else if (type == 2) {
        dansLePlafond = blocDynamique();
      } else {
        abime("type de bloc 3");
      }
      if (!dansLePlafond) return false;
    }
    return true;
  }

  std::string sortie;

 private:
  // Takes the low bits first and loads a byte only when it is needed, so fewer than eight bits are
  // left in tampon_ afterwards. Asking for 0 bits reads nothing and gives 0, which the tables of
  // extra bits rely on.
  int bits(int nombre) {
    std::uint32_t valeur = tampon_;
    while (compte_ < nombre) {
      if (position_ >= flux_.size()) abime("flux coupé");
      valeur |= static_cast<std::uint32_t>(static_cast<unsigned char>(flux_[position_++])) << compte_;
      compte_ += 8;
    }
    tampon_ = valeur >> nombre;
    compte_ -= nombre;
    return static_cast<int>(valeur & ((1u << nombre) - 1));
  }

  int decoder(const Huffman& h) {
    int code = 0;
    int premier = 0;
    int index = 0;
    // premier is the first code of length l and index its place in symboles. With the lengths 2,
    // 1, 2 above, the bits 1, 1 miss at length 1, then give code 3 against premier 2 and index 1:
    // symboles[2], symbol 2.
    for (int l = 1; l <= BITS_MAX; ++l) {
      code |= bits(1);
      const int nombre = h.nombre[l];
      if (code - nombre < premier) return h.symboles[index + (code - premier)];
      index += nombre;
      premier = (premier + nombre) << 1;
      code <<= 1;
    }
    abime("code inconnu");
  }

  bool blocStocke() {
    // A stored block starts on a byte boundary. The bits left over belong to a byte already
    // consumed, so dropping them is enough to align.
    tampon_ = 0;
    compte_ = 0;
    if (flux_.size() - position_ < 4) abime("bloc stocké coupé");
    const auto octet = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(flux_[i])); };
    const unsigned longueur = octet(position_) | octet(position_ + 1) << 8;
    const unsigned complement = octet(position_ + 2) | octet(position_ + 3) << 8;
    position_ += 4;
    // The length is followed by its one's complement: 5 is written 0x0005, then 0xfffa.
    if (longueur != (~complement & 0xffff)) abime("longueur de bloc stocké");
    if (flux_.size() - position_ < longueur) abime("bloc stocké coupé");
    if (sortie.size() + longueur > plafond_) return false;
    sortie.append(flux_.substr(position_, longueur));
    position_ += longueur;
    return true;
  }

  bool codes(const Huffman& litteraux, const Huffman& distances) {
    for (;;) {
      const int symbole = decoder(litteraux);
      if (symbole < 256) {
        if (sortie.size() >= plafond_) return false;
        sortie.push_back(static_cast<char>(symbole));
        continue;
      }
      if (symbole == 256) return true;
      const int rang = symbole - 257;
      // The fixed code also assigns codes to symbols 286 and 287, whose ranks 29 and 30 lie past
      // the tables.
      if (rang >= 29) abime("longueur inconnue");
      const std::size_t longueur = LONGUEUR_DE_BASE[rang] + bits(LONGUEUR_EN_PLUS[rang]);
      const int d = decoder(distances);
      if (d >= DISTANCES_MAX) abime("distance inconnue");
      const std::size_t distance = DISTANCE_DE_BASE[d] + bits(DISTANCE_EN_PLUS[d]);
      if (distance > sortie.size()) abime("distance avant le début");
      if (sortie.size() + longueur > plafond_) return false;
      const std::size_t depart = sortie.size() - distance;
      // Byte by byte, because the source may overlap what is being written: distance 1 and length
      // 5 after "a" append five more "a".
      for (std::size_t i = 0; i < longueur; ++i) sortie.push_back(sortie[depart + i]);
    }
  }

  bool blocFixe() {
    // Built once and shared. All 288 literal lengths are needed for the canonical codes to come
    // out right, while the 30 distances leave two 5-bit codes unassigned, which decoder refuses.
    static const std::pair<Huffman, Huffman> fixes = [] {
      std::array<std::uint8_t, LITTERAUX_MAX> longueurs{};
      for (int s = 0; s < LITTERAUX_MAX; ++s) longueurs[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
      std::pair<Huffman, Huffman> h;
      construire(h.first, longueurs.data(), LITTERAUX_MAX);
      longueurs.fill(5);
      construire(h.second, longueurs.data(), DISTANCES_MAX);
      return h;
    }();
    return codes(fixes.first, fixes.second);
  }

  bool blocDynamique() {
    static constexpr std::array<std::uint8_t, 19> ORDRE = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};
    const int nLitteraux = bits(5) + 257;
    const int nDistances = bits(5) + 1;
    const int nLongueurs = bits(4) + 4;
    // The 5-bit fields could reach 288 and 32, more than the symbols that have a meaning.
    if (nLitteraux > 286 || nDistances > DISTANCES_MAX) abime("trop de codes");
    std::array<std::uint8_t, LITTERAUX_MAX + DISTANCES_MAX> longueurs{};
    for (int i = 0; i < nLongueurs; ++i) longueurs[ORDRE[i]] = static_cast<std::uint8_t>(bits(3));
    Huffman codeDesLongueurs;
    if (!construire(codeDesLongueurs, longueurs.data(), 19)) abime("code des longueurs");
    // The same array now receives the real lengths, so those of the code that describes them must
    // be cleared first.
    longueurs.fill(0);
    for (int i = 0; i < nLitteraux + nDistances;) {
      int symbole = decoder(codeDesLongueurs);
      if (symbole < 16) {
        longueurs[i++] = static_cast<std::uint8_t>(symbole);
        continue;
      }
      std::uint8_t valeur = 0;
      int repetitions = 0;
      if (symbole == 16) {
        if (i == 0) abime("répétition sans longueur");
        valeur = longueurs[i - 1];
        repetitions = 3 + bits(2);
      } else if (symbole == 17) {
        repetitions = 3 + bits(3);
      } else {
        repetitions = 11 + bits(7);
      }
      // The two sets of lengths form one sequence, so a run may cross from the literals into the
      // distances but not pass the end of both.
      if (i + repetitions > nLitteraux + nDistances) abime("trop de longueurs");
      while (repetitions-- > 0) longueurs[i++] = valeur;
    }
    // Symbol 256 is the one that ends a block normally in codes, so it must have a code.
    if (longueurs[256] == 0) abime("pas de fin de bloc");
    Huffman litteraux;
    Huffman distances;
    if (!construire(litteraux, longueurs.data(), nLitteraux)) abime("code des littéraux");
    if (!construire(distances, longueurs.data() + nLitteraux, nDistances)) abime("code des distances");
    return codes(litteraux, distances);
  }

  std::string_view flux_;
  std::size_t plafond_;
  std::size_t position_ = 0;
  std::uint32_t tampon_ = 0;
  int compte_ = 0;
};

}  // namespace

std::optional<std::string> infler(std::string_view flux, std::size_t plafond) {
  Inflateur inflateur(flux, plafond);
  if (!inflateur.inflerTout()) return std::nullopt;
  return std::move(inflateur.sortie);
}

}  // namespace ambrelune::socle
