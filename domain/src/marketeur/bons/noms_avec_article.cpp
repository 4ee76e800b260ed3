/*
 * Prepares a name for two uses: a folded form to compare while searching, and a form with the
 * French article that its first word calls for. The two functions share no state and neither calls
 * the other. The article is chosen on the accented word, because the word list and the elided
 * letters below carry their accents, while the search form drops them.
 */
#include "marketeur/bons/noms_avec_article.h"

#include <algorithm>
#include <array>

#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

namespace unicode = socle::unicode;

constexpr std::array<std::string_view, 14> MOTS_FEMININS = {
    "station", "minoterie", "société", "entreprise", "boulangerie", "pharmacie", "coopérative",
    "ferme",   "usine",     "école",   "mine",       "compagnie",   "brasserie", "banque"};
// The letters an article elides before.
constexpr std::u32string_view ELISION = U"aeiouyhéèêâ";
constexpr std::string_view LES = "les {nom}";
constexpr std::string_view LA = "la {nom}";
constexpr std::string_view L_APOSTROPHE = "l'{nom}";
constexpr std::string_view LE = "le {nom}";
constexpr std::size_t LETTRES_AU_MOINS_AVANT_LE_PLURIEL = 4;

bool accentCombinant(char32_t c) { return c >= U'\u0300' && c <= U'\u036F'; }

}  // namespace

std::string nomPourChercher(std::string_view texte) {
  std::u32string decompose;
  // The loop has no step of its own: `lire` moves `position` past the character it reads.
  for (std::size_t position = 0; position < texte.size();)
    unicode::decomposer(unicode::lire(texte, position), decompose);
  // Must follow the decomposition: "é" is then "e" plus U+0301, and only the mark goes.
  std::erase_if(decompose, accentCombinant);
  return unicode::enMinuscules(unicode::encoder(decompose));
}

std::string nomAvecArticle(std::string_view nom) {
  const std::string_view rogne = unicode::rogner(nom);
  const auto mots = unicode::mots(rogne);
  if (mots.empty()) return std::string(rogne);
  const std::string premier = unicode::enMinuscules(mots.front());
  const std::u32string lettres = unicode::decoder(premier);
  const auto modele = [&]() -> std::string_view {
    // Counted in letters, not bytes, and tested before the vowel, so "établissements" takes "les"
    // and not "l'"; "gas", with three letters, takes "le".
    if (lettres.size() >= LETTRES_AU_MOINS_AVANT_LE_PLURIEL && lettres.back() == U's') return LES;
    const bool elide = ELISION.find(lettres.front()) != std::u32string_view::npos;
    // The match is exact, accents included: "société" gives "la", "societe" falls through to "le".
    if (std::find(MOTS_FEMININS.begin(), MOTS_FEMININS.end(), premier) != MOTS_FEMININS.end())
      return elide ? L_APOSTROPHE : LA;
    return elide ? L_APOSTROPHE : LE;
  }();
  return socle::remplacer(modele, "{nom}", rogne);
}

}  // namespace ambrelune::marketeur
