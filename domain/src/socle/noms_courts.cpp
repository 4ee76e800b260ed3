/*
 * Compares decoded characters, not bytes, with each prefix in list order; the first match settles
 * the answer, even if what follows it is empty and a later prefix would leave some text.
 */
#include "socle/noms_courts.h"

#include "socle/unicode.h"

namespace ambrelune::socle {

std::optional<std::string> sansDebut(std::string_view texte, std::initializer_list<std::u32string_view> debuts) {
  const std::u32string lettres = unicode::decoder(texte);
  std::u32string petite;
  for (const std::u32string_view debut : debuts) {
    if (lettres.size() < debut.size()) continue;
    bool egal = true;
    for (std::size_t i = 0; egal && i < debut.size(); ++i) {
      if (debut[i] == U' ') {
        egal = unicode::estBlanc(lettres[i]);
        continue;
      }
      petite.clear();
      unicode::minuscule(lettres[i], petite);
      // A letter whose small form takes several code points never equals a prefix letter.
      egal = petite.size() == 1 && petite[0] == debut[i];
    }
    if (!egal) continue;
    std::string reste(unicode::rogner(unicode::encoder(std::u32string_view(lettres).substr(debut.size()))));
    if (reste.empty()) return std::nullopt;
    return reste;
  }
  return std::nullopt;
}

}  // namespace ambrelune::socle
