// The accent-blind search of every list: texts and queries are normalised the same way (no accents,
// lower case, no apostrophes, one blank between runs of letters and digits), and every word of the
// query must occur in the element's texts, or in them with their blanks removed, so a phone number
// typed in one block finds it written in groups.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// The text decomposed, its combining marks removed, in lower case: "Élodie N'Diaye" → "elodie n'diaye".
std::string sansAccent(std::string_view texte);
// "N'Zérékoré" → "nzerekore", "KVR/26/037" → "kvr 26 037".
std::string normaliserPourRecherche(std::string_view texte);
// The words of the normalised query; none for an empty query.
std::vector<std::string> motsDeRecherche(std::string_view requete);

// One query, normalised once, matched against many elements.
class Recherche {
 public:
  explicit Recherche(std::string_view requete);

  // A query without words matches everything.
  bool correspond(std::string_view texte) const;
  // The non-empty texts joined by a blank.
  bool correspond(std::span<const std::string> textes) const;

 private:
  std::vector<std::string> mots_;
};

bool correspondALaRecherche(std::string_view texte, std::string_view requete);
bool correspondALaRecherche(std::span<const std::string> textes, std::string_view requete);

// The elements whose texts (`textes(element)`: one text or a list) match, in their order; all of them
// for a query without words.
template <class T, class Textes>
std::vector<T> filtrerParRecherche(const std::vector<T>& elements, std::string_view requete, Textes&& textes) {
  const Recherche recherche(requete);
  std::vector<T> retenus;
  for (const T& element : elements) {
    if (recherche.correspond(textes(element))) retenus.push_back(element);
  }
  return retenus;
}

// Each text trimmed, its white-space runs made one blank, empty ones dropped; texts alike once
// normalised and without blanks count once, under the first spelling met; in order of appearance.
std::vector<std::string> textesDistincts(std::span<const std::string> textes);

}  // namespace ambrelune::socle
