/*
 * Checks the French sort order at three entry points: sorting a list into indexes, comparing two
 * texts, and sorting elements by a text drawn from them. Letters decide first, then accents, then
 * case, and finally the bytes, so that different texts do not tie.
 */
#include "socle/ordre_francais.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(OrdreFrancais, SortsBlindToCaseAndAccentsThenByAccentsThenSmallLettersFirst) {
  const std::vector<std::string> textes{"Zoé", "éric", "Eric",  "eric", "côte",  "cote", "Côte",      "coté",   "Ébène",
                                        "abc", "1er",  "Œuvre", "oeuf", "Oasis", "d'Or", "de Gaulle", "Debout", "ÉRIC"};
  std::vector<std::string> tries;
  // This form returns positions and leaves the texts where they are.
  for (std::size_t i : trierEnFrancais(textes)) tries.push_back(textes[i]);
  // Accents are weighed from the left: "coté" precedes "côte" because o comes before ô at the
  // second letter. Spaces and apostrophes do count, ahead of letters, which puts "de Gaulle"
  // before "Debout". Œ is read as oe.
  EXPECT_EQ(tries,
            (std::vector<std::string>{"1er", "abc", "cote", "coté", "côte", "Côte", "d'Or", "de Gaulle", "Debout",
                                      "Ébène", "eric", "Eric", "éric", "ÉRIC", "Oasis", "oeuf", "Œuvre", "Zoé"}));
}

TEST(OrdreFrancais, OnlyIdenticalTextsCompareEqual) {
  struct Cas {
    const char* a;
    const char* b;
    int attendu;
  };
  const Cas cas[] = {
      {"Kaloum", "Kaloum", 0},
      {"kaloum", "Kaloum", -1},
      {"Kaloum", "kaloum", 1},
      {"E\u0301mile", "\u00C9mile", -1},  // same letters, accents and case: the bytes decide, stably
      {"Émile", "Emilie", -1},            // letters first: "emile" before "emilie"
      {"straße", "strasse", 1},           // ß reads ss; the bytes decide
      {"strasse", "strassf", -1},
      {"", "a", -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(comparerEnFrancais(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    // Swapping the arguments must flip the sign exactly, as sorting needs a consistent order; this
    // also holds the results to -1, 0 and 1.
    EXPECT_EQ(comparerEnFrancais(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
}

TEST(OrdreFrancais, SortsElementsByTheirTextKeepingTiesInOrder) {
  struct Ligne {
    std::string nom;
    int rang;
  };
  // The two identical "Boké", 1 and 4, must keep their order, while "boke" goes ahead for want of
  // an accent.
  std::vector<Ligne> lignes{{"Boké", 1}, {"Kindia", 2}, {"boke", 3}, {"Boké", 4}, {"Conakry", 5}};
  trierEnFrancais(lignes, [](const Ligne& l) { return l.nom; });
  std::vector<int> rangs;
  for (const Ligne& l : lignes) rangs.push_back(l.rang);
  EXPECT_EQ(rangs, (std::vector<int>{3, 1, 4, 5, 2}));
}

}  // namespace
}  // namespace ambrelune::socle
