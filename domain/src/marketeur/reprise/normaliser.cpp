/*
 * Turns a text into a comparison key one character at a time: each is decomposed so that its
 * accents come apart and can be dropped, then lowered, then kept or counted as a gap.
 */
#include "marketeur/reprise/normaliser.h"

#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

bool estAccent(char32_t c) { return c >= 0x300 && c <= 0x36F; }

}  // namespace

std::string normaliser(std::string_view texte) {
  namespace unicode = socle::unicode;
  std::string sortie;
  // A gap is only noted, and written before the next kept character, so a run gives one blank and
  // none stands at either end.
  bool blancEnAttente = false;
  std::u32string decompose, minuscule;
  for (std::size_t i = 0; i < texte.size();) {
    decompose.clear();
    unicode::decomposer(unicode::lire(texte, i), decompose);
    for (const char32_t c : decompose) {
      if (estAccent(c)) continue;
      minuscule.clear();
      unicode::minuscule(c, minuscule);
      // Lowering can itself yield a combining mark, which must not open a gap inside the word.
      for (const char32_t m : minuscule) {
        if ((m >= 'a' && m <= 'z') || (m >= '0' && m <= '9')) {
          if (blancEnAttente && !sortie.empty()) sortie.push_back(' ');
          blancEnAttente = false;
          sortie.push_back(static_cast<char>(m));
        } else if (!estAccent(m)) {
          blancEnAttente = true;
        }
      }
    }
  }
  return sortie;
}

}  // namespace ambrelune::marketeur
