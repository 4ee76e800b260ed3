/*
 * Checks the French article put before a client's name and the folding of names for search,
 * accents and blanks included.
 */
#include "marketeur/bons/noms_avec_article.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

TEST(NomAvecArticle, TakesTheArticleOfItsFirstWord) {
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  // Accents and capitals do not change the choice: ÉCOLE elides like a plain vowel, and so does
  // Hôtel. Outer blanks are dropped, and an empty name gets no article.
  const Cas cas[] = {
      {"Établissements Diallo", "les Établissements Diallo"},
      {"Station Kaloum", "la Station Kaloum"},
      {"Usine X", "l'Usine X"},
      {"Garage Y", "le Garage Y"},
      {"ÉCOLE Z", "l'ÉCOLE Z"},
      {"Société Sow", "la Société Sow"},
      {"Hôtel du Niger", "l'Hôtel du Niger"},
      {"Âge d'or", "l'Âge d'or"},
      {"Bus", "le Bus"},
      {"Frères Camara", "les Frères Camara"},
      {"Éclats", "les Éclats"},
      {"  Station Kaloum ", "la Station Kaloum"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(nomAvecArticle(c.nom), c.attendu) << c.nom;
}

TEST(NomPourChercher, DropsAccentsAndCaseButKeepsApostrophesAndBlanks) {
  EXPECT_EQ(nomPourChercher("Établissements Diallo"), "etablissements diallo");
  EXPECT_EQ(nomPourChercher("N'Zérékoré  Çà"), "n'zerekore  ca");
  // The ligature is lowered but not split into two letters.
  EXPECT_EQ(nomPourChercher("ŒUVRE"), "œuvre");
}

}  // namespace
}  // namespace ambrelune::marketeur
