/*
 * Turns a template and a note's mentions into positioned lines of text. Each element is filled,
 * moved by the bounded offsets, given its label if the form is blank, and kept if it has text. The
 * final sort by height is what lets the stream builder feed paper in one direction.
 */
#include "marketeur/bons/impression/lignes.h"

#include <algorithm>

#include "marketeur/bons/impression/remplissage.h"
#include "socle/argent.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

// Bounding the offset also bounds x: at most 65535 + 500 for a template the reader accepted, or
// 15599 sixtieths of an inch, which fits the two bytes of the head command.
std::int64_t borne(std::int64_t decalage) { return std::clamp(decalage, -DECALAGE_MAXIMUM, DECALAGE_MAXIMUM); }

}  // namespace

// `pas` must not be 0. Seven characters at 12 per inch: 7 × 254 / 12 gives 148 tenths.
std::int64_t largeurImprimee(std::string_view texte, std::int64_t pas) {
  return socle::diviserArrondi(static_cast<std::int64_t>(socle::unicode::longueur(texte)) * 254, pas);
}

std::vector<LigneAImprimer> lignesAImprimer(const Mentions& mentions, const Gabarit& gabarit,
                                            const Decalages& decalages) {
  const std::int64_t horizontal = borne(decalages.horizontal);
  const std::int64_t vertical = borne(decalages.vertical);
  const bool avecLibelles = gabarit.imprimerLesLibelles.value_or(false);
  std::vector<LigneAImprimer> lignes;
  lignes.reserve(gabarit.elements.size());
  for (const ElementGabarit& element : gabarit.elements) {
    // y is held at 0 at once, but x may stay negative until the label's width has been taken off.
    LigneAImprimer ligne{element.x + horizontal, std::max<std::int64_t>(0, element.y + vertical),
                         remplir(element.modele, mentions)};
    if (avecLibelles) {
      if (const std::string libelle = libelleDeLElement(element); !libelle.empty()) {
        std::string devant = libelle + " ";
        // With a six-letter label at 12 per inch, a value at x = 220 starts its line at 72, so the
        // value itself still falls at 220.
        ligne.x -= largeurImprimee(devant, gabarit.pas);
        ligne.texte = std::move(devant) + ligne.texte;
        // When the mention is empty, this removes the space after the label, which then prints
        // alone.
        ligne.texte.resize(sansBlancsALaFin(ligne.texte).size());
      }
    }
    // If the label doesn't fit to the left, the line starts at 0 and the value lands further right
    // than calibrated.
    ligne.x = std::max<std::int64_t>(0, ligne.x);
    if (!ligne.texte.empty()) lignes.push_back(std::move(ligne));
  }
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const LigneAImprimer& a, const LigneAImprimer& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return lignes;
}

}  // namespace ambrelune::marketeur
