/*
 * Reduces texts and queries to the same plain form, then searches one in the other. sansAccent
 * lowers case and removes marks, and normaliserPourRecherche passes its result through Ecrivain to
 * leave only letters, digits and single blanks. Recherche prepares the words of a query once and
 * can then test many texts. textesDistincts uses the same form, without blanks, to recognise
 * duplicates.
 */
#include "socle/recherche.h"

#include <unordered_set>

#include "socle/unicode.h"

namespace ambrelune::socle {

namespace {

bool apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'`' || c == U'\u00B4'; }

// Writes letters and digits, one blank for every run of anything else between them.
class Ecrivain {
 public:
  explicit Ecrivain(std::string& sortie) : sortie_(sortie) {}

  // An apostrophe vanishes without a trace, while any other sign only notes that a blank is due.
  // The blank is written just before the next kept character, so none appears at either end:
  // "l'eau - douce !" becomes "leau douce".
  void garder(char32_t c) {
    if (apostrophe(c)) return;
    if (!unicode::estLettre(c) && !unicode::estChiffre(c)) {
      blancEnAttente_ = true;
      return;
    }
    if (blancEnAttente_ && !sortie_.empty()) sortie_.push_back(' ');
    blancEnAttente_ = false;
    unicode::ecrire(sortie_, c);
  }

 private:
  std::string& sortie_;
  bool blancEnAttente_ = false;
};

std::string sansBlancs(std::string_view texte) {
  std::string resultat;
  resultat.reserve(texte.size());
  for (char c : texte) {
    if (c != ' ') resultat.push_back(c);
  }
  return resultat;
}

std::string joindreLesNonVides(std::span<const std::string> textes) {
  std::string joints;
  for (const std::string& texte : textes) {
    if (texte.empty()) continue;
    if (!joints.empty()) joints.push_back(' ');
    joints += texte;
  }
  return joints;
}

}  // namespace

std::string sansAccent(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::u32string decompose;
  std::u32string minuscules;
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = unicode::lire(texte, i);
    // ASCII needs no decomposition, only the shift of 0x20 from A-Z to a-z. Punctuation and blanks
    // pass unchanged.
    if (c < 0x80) {
      sortie.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c));
      continue;
    }
    decompose.clear();
    unicode::decomposer(c, decompose);
    for (char32_t d : decompose) {
      if (unicode::estMarque(d)) continue;
      minuscules.clear();
      unicode::minuscule(d, minuscules);
      for (char32_t m : minuscules) {
        // Tested again because the lower case of a letter can itself contain a mark.
        if (!unicode::estMarque(m)) unicode::ecrire(sortie, m);
      }
    }
  }
  return sortie;
}

std::string normaliserPourRecherche(std::string_view texte) {
  const std::string sansAccents = sansAccent(texte);
  std::string sortie;
  sortie.reserve(sansAccents.size());
  Ecrivain ecrivain(sortie);
  for (std::size_t i = 0; i < sansAccents.size();) {
    const char32_t c = unicode::lire(sansAccents, i);
    // Decomposition leaves these ligatures whole, so they are spelt out here: "cœur" becomes
    // "coeur". Only the small forms are needed, as case is already lowered.
    if (c == U'œ' || c == U'æ') {
      ecrivain.garder(c == U'œ' ? 'o' : 'a');
      ecrivain.garder('e');
    } else {
      ecrivain.garder(c);
    }
  }
  return sortie;
}

std::vector<std::string> motsDeRecherche(std::string_view requete) {
  const std::string normalisee = normaliserPourRecherche(requete);
  std::vector<std::string> mots;
  for (std::string_view mot : unicode::mots(normalisee)) mots.emplace_back(mot);
  return mots;
}

Recherche::Recherche(std::string_view requete) : mots_(motsDeRecherche(requete)) {}

// Every word must be found, in any order and anywhere inside the text; a query without words
// matches everything.
bool Recherche::correspond(std::string_view texte) const {
  if (mots_.empty()) return true;
  const std::string normalise = normaliserPourRecherche(texte);
  // The copy without blanks lets "12500" find "12 500".
  const std::string colle = sansBlancs(normalise);
  for (const std::string& mot : mots_) {
    if (normalise.find(mot) == std::string::npos && colle.find(mot) == std::string::npos) return false;
  }
  return true;
}

bool Recherche::correspond(std::span<const std::string> textes) const {
  return mots_.empty() || correspond(joindreLesNonVides(textes));
}

bool correspondALaRecherche(std::string_view texte, std::string_view requete) {
  // Prepares the query anew at each call; to test a whole list, build one Recherche and reuse it.
  return Recherche(requete).correspond(texte);
}

bool correspondALaRecherche(std::span<const std::string> textes, std::string_view requete) {
  return Recherche(requete).correspond(textes);
}

std::vector<std::string> textesDistincts(std::span<const std::string> textes) {
  std::vector<std::string> distincts;
  std::unordered_set<std::string> vus;
  for (const std::string& texte : textes) {
    std::string propre;
    for (std::string_view mot : unicode::mots(texte)) {
      if (!propre.empty()) propre.push_back(' ');
      propre += mot;
    }
    // The first spelling met is the one kept, with its blanks tidied: after "Saint-Louis", "saint
    // louis" has the same key "saintlouis" and is left out. Texts made only of blanks are skipped.
    if (propre.empty() || !vus.insert(sansBlancs(normaliserPourRecherche(propre))).second) continue;
    distincts.push_back(std::move(propre));
  }
  return distincts;
}

}  // namespace ambrelune::socle
