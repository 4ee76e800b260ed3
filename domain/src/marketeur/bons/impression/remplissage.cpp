#include "marketeur/bons/impression/remplissage.h"

#include <optional>

#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

bool estCaractereDeCle(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }

// The key of the `{key}` that opens at `position`, whose end moves past the closing brace; nothing when
// no such key opens there.
std::optional<std::string_view> cleEntreAccolades(std::string_view texte, std::size_t position, std::size_t& fin) {
  if (texte[position] != '{') return std::nullopt;
  std::size_t i = position + 1;
  while (i < texte.size() && estCaractereDeCle(texte[i])) ++i;
  if (i == position + 1 || i == texte.size() || texte[i] != '}') return std::nullopt;
  fin = i + 1;
  return texte.substr(position + 1, i - position - 1);
}

std::string avecLesMentions(std::string_view modele, const Mentions& mentions) {
  std::string sortie;
  sortie.reserve(modele.size());
  for (std::size_t i = 0; i < modele.size();) {
    std::size_t fin;
    if (const auto cle = cleEntreAccolades(modele, i, fin)) {
      if (const auto connue = cleMention(*cle)) sortie += mentions[rang(*connue)];
      i = fin;
    } else {
      sortie += modele[i++];
    }
  }
  return sortie;
}

// Where the run of white space that starts at `position` ends.
std::size_t apresLesBlancs(std::string_view texte, std::size_t position) {
  while (position < texte.size()) {
    std::size_t suivant = position;
    if (!socle::unicode::estBlanc(socle::unicode::lire(texte, suivant))) break;
    position = suivant;
  }
  return position;
}

// Each run of white space is read once: where it does not lead to "(" and ")" with only white space
// between, it is kept whole, since no match can start inside it either.
std::string sansLesParenthesesVides(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t ouvrante = apresLesBlancs(texte, i);
    if (ouvrante < texte.size() && texte[ouvrante] == '(') {
      const std::size_t fermante = apresLesBlancs(texte, ouvrante + 1);
      if (fermante < texte.size() && texte[fermante] == ')') {
        i = fermante + 1;
        continue;
      }
    }
    const std::size_t fin = ouvrante > i ? ouvrante : i + 1;
    sortie.append(texte, i, fin - i);
    i = fin;
  }
  return sortie;
}

}  // namespace

std::string_view sansBlancsALaFin(std::string_view texte) {
  std::size_t finDuTexte = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const bool blanc = socle::unicode::estBlanc(socle::unicode::lire(texte, i));
    if (!blanc) finDuTexte = i;
  }
  return texte.substr(0, finDuTexte);
}

std::string remplir(std::string_view modele, const Mentions& mentions) {
  return std::string(sansBlancsALaFin(sansLesParenthesesVides(avecLesMentions(modele, mentions))));
}

std::string libelleDeLElement(const ElementGabarit& element) {
  if (element.libelle && !element.libelle->empty()) return *element.libelle;
  const std::string_view modele = element.modele;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    std::size_t fin;
    if (const auto cle = cleEntreAccolades(modele, i, fin)) {
      const auto connue = cleMention(*cle);
      return connue ? std::string(LIBELLES_DES_MENTIONS[rang(*connue)]) : std::string();
    }
  }
  return {};
}

}  // namespace ambrelune::marketeur
