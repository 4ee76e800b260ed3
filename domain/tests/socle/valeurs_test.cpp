/*
 * Checks how loosely typed JSON values are read: as an exact integer, as a column that may be
 * absent, as a yes or no, and as filled in or not. Each reader answers for values of an unexpected
 * type instead of failing.
 */
#include "socle/valeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ambrelune::socle {
namespace {

TEST(Valeurs, AnIntegerIsANumberThatIsASafeInteger) {
  struct Cas {
    const char* nom;
    Json valeur;
    std::optional<std::int64_t> entier;
  };
  // The bound is 2^53 - 1 on either side of zero, because from 2^53 on a double no longer tells
  // neighbouring integers apart. The unsigned case is 2^64 - 1, which would turn into -1 if it
  // were cast to a signed integer before the check. 3.0 passes since it has no fraction; true and
  // "3" are not numbers.
  const Cas cas[] = {
      {"integer", 42, 42},
      {"negative", -7, -7},
      {"integral real", 3.0, 3},
      {"largest safe", 9007199254740991LL, 9007199254740991LL},
      {"smallest safe", -9007199254740991LL, -9007199254740991LL},
      {"beyond", 9007199254740992LL, std::nullopt},
      {"beyond, negative", -9007199254740992LL, std::nullopt},
      {"beyond, unsigned", 18446744073709551615ULL, std::nullopt},
      {"beyond, real", 1e300, std::nullopt},
      {"fraction", 1.5, std::nullopt},
      {"boolean", true, std::nullopt},
      {"text", "3", std::nullopt},
      {"null", nullptr, std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(entierSur(c.valeur), c.entier) << c.nom;
}

TEST(Valeurs, RowsReadAbsentAsNullAndYesAsTrueOrOne) {
  // Yes is true, 1 or 1.0, but neither 2 nor the text "1". An empty text counts as not filled in,
  // whereas 0 does.
  const Json ligne = {{"actif", 1}, {"ferme", false}, {"nom", ""}, {"ville", "Kindia"}};
  EXPECT_TRUE(valeurDe(ligne, "manque").is_null());
  EXPECT_TRUE(valeurDe(Json(), "nom").is_null());
  EXPECT_TRUE(estVrai(valeurDe(ligne, "actif")));
  EXPECT_TRUE(estVrai(true));
  EXPECT_TRUE(estVrai(1.0));
  EXPECT_FALSE(estVrai(valeurDe(ligne, "ferme")));
  EXPECT_FALSE(estVrai("1"));
  EXPECT_FALSE(estVrai(2));
  EXPECT_FALSE(estRenseigne(valeurDe(ligne, "nom")));
  EXPECT_FALSE(estRenseigne(valeurDe(ligne, "manque")));
  EXPECT_TRUE(estRenseigne(valeurDe(ligne, "ville")));
  EXPECT_TRUE(estRenseigne(0));
}

TEST(Valeurs, OneColumnNameReadsRowsWhoseColumnsComeInOtherOrders) {
  // The same name read again, in rows of one order, then of others, then shorter and without it.
  const Json lignes = Json::array({
      {{"id", "a"}, {"nom", "Kaloum"}, {"ville", "Conakry"}},
      {{"id", "b"}, {"nom", "Matoto"}, {"ville", "Conakry"}},
      {{"ville", "Kindia"}, {"id", "c"}, {"nom", "Friguiagbé"}},
      {{"nom", "Boké"}, {"ville", "Boké"}},
      {{"id", "e"}},
      {{"id", "f"}, {"nom", "Dixinn"}, {"ville", "Conakry"}},
  });
  const std::string_view nom = "nom";
  std::vector<Json> lus;
  // As written, the column stands second, second, third, first, nowhere, then second. The row
  // without it must give null and not a neighbouring column, and the next row must find it again.
  for (const Json& ligne : lignes) lus.push_back(valeurDe(ligne, nom));
  EXPECT_EQ(Json(lus), Json::array({"Kaloum", "Matoto", "Friguiagbé", "Boké", nullptr, "Dixinn"}));
  // Another text of the same name, held elsewhere, reads the same.
  const std::string autre = "nom";
  // The name is matched by its characters: this copy lives at another address and must find the
  // same column.
  EXPECT_EQ(valeurDe(lignes[2], autre), "Friguiagbé");
}

}  // namespace
}  // namespace ambrelune::socle
