/*
 * Checks the step that turns mentions and a template into positioned lines, in tenths of a
 * millimetre. Each model is filled, given its label on a blank form, shifted by the offsets and
 * sorted into printing order. A line without text is dropped, and a label starts to the left by
 * its own printed width, so that the value stays in place.
 */
#include "marketeur/bons/impression/lignes.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

Gabarit gabaritDe(std::vector<ElementGabarit> elements, bool avecLibelles = false) {
  Gabarit g = GABARIT_DE_DEPART;
  g.elements = std::move(elements);
  g.imprimerLesLibelles = avecLibelles;
  return g;
}

// Mentions not set here stay empty; the label test relies on this for the station and the driver.
Mentions quelquesMentions() {
  Mentions m{};
  m[rang(CleMention::numero)] = "KVR/26/036";
  m[rang(CleMention::quantite)] = "30\u202F000";
  m[rang(CleMention::client)] = "BAH";
  return m;
}

TEST(LargeurImprimee, CountsCodePointsAtThePitchRoundingHalvesUp) {
  struct Cas {
    const char* texte;
    std::int64_t pas;
    std::int64_t attendu;
  };
  // The width is code points x 254 / pitch: "N° " counts as 3 although it takes 4 bytes, and 762 /
  // 12 = 63.5 rounds up to 64.
  const Cas cas[] = {
      {"N° ", 12, 64}, {"QUANTITÉ EN LITRES ", 12, 402}, {"", 12, 0}, {"ABCDE", 10, 127}, {"AB", 15, 34},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(largeurImprimee(c.texte, c.pas), c.attendu) << c.texte << " at " << c.pas;
  }
}

TEST(LignesAImprimer, MovesByTheOffsetsAndNeverBelowZero) {
  struct Cas {
    const char* nom;
    Decalages decalages;
    bool avecLibelles;
    LigneAImprimer attendu;
  };
  const std::vector<ElementGabarit> elements = {{"{numero}", 300, 200, {}}};
  // An offset of 9000 counts as 500, so 300 becomes 800. The label moves the start to 300 - 64 =
  // 236; when the edge stops a labelled line at 0, its value no longer keeps its place.
  const Cas cas[] = {
      {"no offset", {}, false, {300, 200, "KVR/26/036"}},
      {"right and down", {15, 40}, false, {315, 240, "KVR/26/036"}},
      {"up above the top", {0, -201}, false, {300, 0, "KVR/26/036"}},
      {"left of the edge", {-301, 0}, false, {0, 200, "KVR/26/036"}},
      {"the label keeps the value in place", {0, 0}, true, {236, 200, "N° KVR/26/036"}},
      {"a label pushed left of the edge", {-250, 0}, true, {0, 200, "N° KVR/26/036"}},
      {"an offset beyond 50 mm counts as 50 mm", {9000, -9000}, false, {800, 0, "KVR/26/036"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(lignesAImprimer(quelquesMentions(), gabaritDe(elements, c.avecLibelles), c.decalages),
              std::vector<LigneAImprimer>{c.attendu})
        << c.nom;
  }
}

TEST(LignesAImprimer, PrintsLabelsOnlyOnABlankForm) {
  const std::vector<ElementGabarit> elements = {
      {"{quantite}", 520, 1400, {}},
      {"{chauffeur} ({telephone})", 1115, 1135, {}},
      {"{station}", 220, 985, {}},
      {"Bon", 100, 100, {}},
  };
  // A label's width includes the space after it: "STATION " is 8 characters, 169 tenths, even
  // though that space is trimmed when no value follows. "Bon" has no key, hence no label.
  EXPECT_EQ(lignesAImprimer(quelquesMentions(), gabaritDe(elements, true), {}),
            (std::vector<LigneAImprimer>{{100, 100, "Bon"},
                                         {220 - 169, 985, "STATION"},
                                         {1115 - 212, 1135, "CHAUFFEUR"},
                                         {520 - 402, 1400, "QUANTITÉ EN LITRES 30\u202F000"}}));
  EXPECT_EQ(lignesAImprimer(quelquesMentions(), gabaritDe(elements, false), {}),
            (std::vector<LigneAImprimer>{{100, 100, "Bon"}, {520, 1400, "30\u202F000"}}));
}

TEST(LignesAImprimer, SortsByHeightThenLeftToRightKeepingTheTemplateOrderOnTies) {
  // d, c1 and c2 share one position, so their order holds only with a stable sort.
  const std::vector<ElementGabarit> elements = {
      {"d", 900, 50, {}}, {"a", 500, 10, {}}, {"b", 100, 50, {}}, {"c1", 900, 50, {}}, {"c2", 900, 50, {}},
  };
  std::vector<std::string> ordre;
  for (const LigneAImprimer& l : lignesAImprimer(quelquesMentions(), gabaritDe(elements), {})) ordre.push_back(l.texte);
  EXPECT_EQ(ordre, (std::vector<std::string>{"a", "b", "d", "c1", "c2"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
