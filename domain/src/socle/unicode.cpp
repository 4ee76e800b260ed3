/*
 * Reads and writes UTF-8 by code point, and builds classification, decomposition, case changes,
 * trimming and word splitting on top. Text passes through `lire`, which moves a byte position
 * forward, so every loop here leaves the advance to it. Character properties come from sorted
 * tables searched by bisection, with shortcuts for low code points and arithmetic for Hangul.
 * Malformed input is not an error: it turns into replacement characters.
 */
#include "socle/unicode.h"

#include <algorithm>

#include "socle/tables_unicode.h"

namespace ambrelune::socle::unicode {

namespace tables = tables_unicode;

namespace {

// Finds the first run starting after `c`; the run just before it is the one that holds `c`.
std::uint8_t classes(char32_t c) {
  const auto& plages = tables::CLASSES;
  const auto suivante = std::upper_bound(plages.begin(), plages.end(), c,
                                         [](char32_t point, const tables::Plage& p) { return point < p.debut; });
  return suivante == plages.begin() ? 0 : std::prev(suivante)->classes;
}

// Returns false with `sortie` untouched when the point has no entry, leaving the caller to append
// the point itself.
bool ajouterCorrespondance(const tables::TableDeCorrespondance& table, char32_t c, std::u32string& sortie) {
  const auto it = std::lower_bound(table.entrees.begin(), table.entrees.end(), c,
                                   [](const tables::Correspondance& e, char32_t point) { return e.point < point; });
  if (it == table.entrees.end() || it->point != c) return false;
  sortie.append(table.suites + it->debut, it->longueur);
  return true;
}

// Hangul syllables decompose by arithmetic (Unicode chapter 3.12).
constexpr char32_t HANGUL_S = 0xAC00, HANGUL_L = 0x1100, HANGUL_V = 0x1161, HANGUL_T = 0x11A7;
// 28 trailing values, the first meaning no trailing consonant, times 21 vowels give 588 syllables
// per leading consonant, and 19 of those give 11172.
constexpr char32_t HANGUL_NOMBRE_T = 28, HANGUL_NOMBRE_N = 21 * 28, HANGUL_NOMBRE_S = 19 * 21 * 28;

bool suite(unsigned char octet) { return (octet & 0xC0) == 0x80; }

}  // namespace

namespace detail {

// Each failure consumes one byte only, so decoding resumes at the very next one and always
// progresses. E2 82 41 gives a replacement for E2, another for the stray 82, and then 41 is read
// on its own.
char32_t lireHorsAscii(std::string_view texte, std::size_t& position) {
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[position + i]); };
  const unsigned char premier = octet(0);
  const std::size_t reste = texte.size() - position;
  std::size_t longueurDeSuite;
  char32_t c;
  char32_t minimum;
  if ((premier & 0xE0) == 0xC0) {
    longueurDeSuite = 2, c = premier & 0x1F, minimum = 0x80;
  } else if ((premier & 0xF0) == 0xE0) {
    longueurDeSuite = 3, c = premier & 0x0F, minimum = 0x800;
  } else if ((premier & 0xF8) == 0xF0) {
    longueurDeSuite = 4, c = premier & 0x07, minimum = 0x10000;
  } else {
    ++position;
    return REMPLACEMENT;
  }
  // Must precede the loop, which would otherwise read past the end of a truncated sequence.
  if (reste < longueurDeSuite) {
    ++position;
    return REMPLACEMENT;
  }
  for (std::size_t i = 1; i < longueurDeSuite; ++i) {
    if (!suite(octet(i))) {
      ++position;
      return REMPLACEMENT;
    }
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82, then to 0x20AC.
    c = (c << 6) | (octet(i) & 0x3F);
  }
  // `minimum` rejects overlong forms, such as C0 80 for zero, which would give one character
  // several spellings. Surrogates and values above 0x10FFFF are not characters either.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++position;
    return REMPLACEMENT;
  }
  position += longueurDeSuite;
  return c;
}

// Expects a point of 0x80 or more, since the shortest form written here takes two bytes. Points
// that UTF-8 cannot carry are replaced first, so the output stays well formed.
void ecrireHorsAscii(std::string& sortie, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REMPLACEMENT;
  if (c < 0x800) {
    sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
    sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
    sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    sortie.push_back(static_cast<char>(0xF0 | (c >> 18)));
    sortie.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool estLettreHorsAscii(char32_t c) { return classes(c) & tables::LETTRE; }
bool estChiffreHorsAscii(char32_t c) { return classes(c) & tables::CHIFFRE; }
bool estBlancHorsAscii(char32_t c) { return classes(c) & tables::BLANC; }

}  // namespace detail

std::u32string decoder(std::string_view texte) {
  std::u32string points;
  // A point takes at least one byte, so the byte count is enough room.
  points.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) points.push_back(lire(texte, i));
  return points;
}

std::string encoder(std::u32string_view points) {
  std::string texte;
  texte.reserve(points.size());
  for (char32_t c : points) ecrire(texte, c);
  return texte;
}

// Combining marks start at U+0300, so lower points skip the search.
bool estMarque(char32_t c) { return c >= 0x300 && (classes(c) & tables::MARQUE); }

bool estCapitale(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return classes(c) & tables::CAPITALE;
}

// Nothing below U+00C0 has a canonical decomposition. For Hangul, U+D55C gives s = 10588: 10588 /
// 588 = 18 (U+1112), remainder 4 / 28 = 0 (U+1161), and 10588 % 28 = 4 (U+11AB).
void decomposer(char32_t c, std::u32string& sortie) {
  if (c < 0xC0) {
    sortie.push_back(c);
  } else if (c >= HANGUL_S && c < HANGUL_S + HANGUL_NOMBRE_S) {
    const char32_t s = c - HANGUL_S;
    sortie.push_back(HANGUL_L + s / HANGUL_NOMBRE_N);
    sortie.push_back(HANGUL_V + (s % HANGUL_NOMBRE_N) / HANGUL_NOMBRE_T);
    if (s % HANGUL_NOMBRE_T != 0) sortie.push_back(HANGUL_T + s % HANGUL_NOMBRE_T);
  } else if (!ajouterCorrespondance(tables::DECOMPOSITIONS, c, sortie)) {
    sortie.push_back(c);
  }
}

// Appends rather than returns, because a table entry may map one point to several.
void majuscule(char32_t c, std::u32string& sortie) {
  if (c < 0x80) {
    sortie.push_back(c >= 'a' && c <= 'z' ? c - 0x20 : c);
  } else if (!ajouterCorrespondance(tables::MAJUSCULES, c, sortie)) {
    sortie.push_back(c);
  }
}

void minuscule(char32_t c, std::u32string& sortie) {
  if (c < 0x80) {
    sortie.push_back(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
  } else if (!ajouterCorrespondance(tables::MINUSCULES, c, sortie)) {
    sortie.push_back(c);
  }
}

namespace {

// Recodes the whole text, so malformed bytes come out as replacement characters and the byte
// length may change.
template <class Changer>
std::string changerLaCasse(std::string_view texte, Changer changer) {
  std::u32string points;
  for (std::size_t i = 0; i < texte.size();) changer(lire(texte, i), points);
  return encoder(points);
}

// Only the first point is recoded; the remaining bytes are copied as they are, even malformed
// ones.
template <class Changer>
std::string changerLInitiale(std::string_view texte, Changer changer) {
  if (texte.empty()) return {};
  std::size_t position = 0;
  std::u32string initiale;
  changer(lire(texte, position), initiale);
  return encoder(initiale) + std::string(texte.substr(position));
}

}  // namespace

std::string enMajuscules(std::string_view texte) { return changerLaCasse(texte, majuscule); }
std::string enMinuscules(std::string_view texte) { return changerLaCasse(texte, minuscule); }

std::string avecMajusculeInitiale(std::string_view texte) { return changerLInitiale(texte, majuscule); }
std::string enMinuscule(std::string_view texte) { return changerLInitiale(texte, minuscule); }

// Returns a view into the caller's text. With two spaces, "é" and a space, the start is 2 and the
// end 4, just past the two bytes of "é"; a blank text leaves both at 0 and gives an empty view.
std::string_view rogner(std::string_view texte) {
  std::size_t debutDuTexte = 0;
  std::size_t finDuTexte = 0;
  bool vu = false;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t avant = i;
    if (!estBlanc(lire(texte, i))) {
      if (!vu) debutDuTexte = avant;
      vu = true;
      finDuTexte = i;
    }
  }
  return texte.substr(debutDuTexte, finDuTexte - debutDuTexte);
}

// `npos` means that no word is open, so runs of blanks produce no empty words. The views share the
// caller's bytes.
std::vector<std::string_view> mots(std::string_view texte) {
  std::vector<std::string_view> resultat;
  std::size_t debutDuMot = std::string_view::npos;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t avant = i;
    const bool blanc = estBlanc(lire(texte, i));
    if (blanc && debutDuMot != std::string_view::npos) {
      resultat.push_back(texte.substr(debutDuMot, avant - debutDuMot));
      debutDuMot = std::string_view::npos;
    } else if (!blanc && debutDuMot == std::string_view::npos) {
      debutDuMot = avant;
    }
  }
  // A word that reaches the end of the text has no blank to close it.
  if (debutDuMot != std::string_view::npos) resultat.push_back(texte.substr(debutDuMot));
  return resultat;
}

// Cuts between code points, never inside a well-formed one; a count beyond the text returns all of
// it.
std::string_view debut(std::string_view texte, std::size_t nombre) {
  std::size_t i = 0;
  for (std::size_t lus = 0; lus < nombre && i < texte.size(); ++lus) lire(texte, i);
  return texte.substr(0, i);
}

// Counts code points, not bytes: a letter followed by a separate combining mark counts as two.
std::size_t longueur(std::string_view texte) {
  std::size_t nombre = 0;
  for (std::size_t i = 0; i < texte.size(); ++nombre) lire(texte, i);
  return nombre;
}

}  // namespace ambrelune::socle::unicode
