/*
 * Turns each text into a key of parallel lists, then lets ordinary vector comparison do the
 * sorting. cleFrancaise decomposes each character, sends its small form through peser, and records
 * accents and case beside the weights. Both comparerEnFrancais and trierEnFrancais rest on the
 * operator< of these keys.
 */
#include "socle/ordre_francais.h"

#include <numeric>
#include <tuple>

#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

enum Rang : std::uint32_t { BLANC = 1, PONCTUATION = 2, CHIFFRE = 3, LETTRE = 4 };

// The rank sits above bit 24 and a code point needs only 21 bits, so rank decides first: '9' gives
// 0x03000039, below 'a' at 0x04000061.
std::uint32_t poids(Rang rang, char32_t c) { return (static_cast<std::uint32_t>(rang) << 24) | c; }

void peser(char32_t c, CleFrancaise& cle) {
  if (unicode::estBlanc(c)) {
    // The code point is left out so that all blanks weigh the same; only the final comparison of
    // bytes separates them.
    cle.lettres.push_back(poids(BLANC, 0));
  } else if (unicode::estChiffre(c)) {
    cle.lettres.push_back(poids(CHIFFRE, c));
  } else if (!unicode::estLettre(c)) {
    cle.lettres.push_back(poids(PONCTUATION, c));
  } else if (c == U'œ') {
    cle.lettres.insert(cle.lettres.end(), {poids(LETTRE, 'o'), poids(LETTRE, 'e')});
  } else if (c == U'æ') {
    cle.lettres.insert(cle.lettres.end(), {poids(LETTRE, 'a'), poids(LETTRE, 'e')});
  } else if (c == U'ß') {
    cle.lettres.insert(cle.lettres.end(), {poids(LETTRE, 's'), poids(LETTRE, 's')});
  } else {
    cle.lettres.push_back(poids(LETTRE, c));
  }
}

}  // namespace

CleFrancaise cleFrancaise(std::string_view texte) {
  CleFrancaise cle;
  cle.texte = texte;
  std::u32string decompose;
  std::u32string minuscules;
  for (std::size_t i = 0; i < texte.size();) {
    decompose.clear();
    unicode::decomposer(unicode::lire(texte, i), decompose);
    for (char32_t c : decompose) {
      if (unicode::estMarque(c)) {
        cle.accents.push_back(c);
        continue;
      }
      // One accent slot and one case mark per letter weighed, so that "ß" and "ss" line up.
      const std::size_t avant = cle.lettres.size();
      minuscules.clear();
      unicode::minuscule(c, minuscules);
      for (char32_t m : minuscules) {
        if (!unicode::estMarque(m)) peser(m, cle);
      }
      const std::size_t pesees = cle.lettres.size() - avant;
      // Counting the weights just added, not the characters read, keeps the lists in step: "Œ"
      // adds two weights, hence two zeros and two case marks.
      cle.accents.insert(cle.accents.end(), pesees, 0);
      cle.casse.insert(cle.casse.end(), pesees, unicode::estCapitale(c) ? 1 : 0);
    }
  }
  return cle;
}

bool operator<(const CleFrancaise& a, const CleFrancaise& b) {
  return std::tie(a.lettres, a.accents, a.casse, a.texte) < std::tie(b.lettres, b.accents, b.casse, b.texte);
}

int comparerEnFrancais(std::string_view a, std::string_view b) {
  const CleFrancaise cleA = cleFrancaise(a);
  const CleFrancaise cleB = cleFrancaise(b);
  return cleA < cleB ? -1 : cleB < cleA ? 1 : 0;
}

std::vector<std::size_t> trierEnFrancais(std::span<const std::string> textes) {
  std::vector<CleFrancaise> cles;
  cles.reserve(textes.size());
  for (const std::string& texte : textes) cles.push_back(cleFrancaise(texte));
  std::vector<std::size_t> positions(textes.size());
  std::iota(positions.begin(), positions.end(), 0);
  // Only positions move; the keys stay where they are, since the comparison looks them up by
  // original position.
  std::stable_sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) { return cles[a] < cles[b]; });
  return positions;
}

}  // namespace ambrelune::socle
