/*
 * Checks how note numbers are written, listed, given out and sorted. A number belongs to its year,
 * so the next one and the sort both look at the year first. A note lacking its year or its number
 * counts as unnumbered: it gets a waiting text and sorts last.
 */
#include "marketeur/bons/numero_bon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

TEST(FormaterNumeroBon, WritesPrefixTwoDigitYearAndAtLeastThreeDigits) {
  struct Cas {
    const char* nom;
    const char* prefixe;
    std::optional<std::int64_t> annee;
    std::optional<std::int64_t> numero;
    const char* attendu;
  };
  const Cas cas[] = {
      {"padded to three digits", "KVR", 2026, 37, "KVR/26/037"},
      {"a single digit", "KVR", 2026, 7, "KVR/26/007"},
      {"four digits kept whole", "KVR", 2026, 1204, "KVR/26/1204"},
      {"year padded to two digits", "B1", 2005, 120, "B1/05/120"},
      {"no year", "KVR", std::nullopt, 37, "numéro à venir"},
      {"no number", "KVR", 2026, std::nullopt, "numéro à venir"},
  };
  for (const Cas& c : cas) EXPECT_EQ(formaterNumeroBon(c.prefixe, c.annee, c.numero), c.attendu) << c.nom;
}

TEST(NumerosDeBons, WritesEachNumberOnceAscendingAndARunOfMoreThanTwoAsARange) {
  struct Cas {
    const char* nom;
    std::vector<std::int64_t> numeros;
    const char* attendu;
  };
  // Numbers are sorted and repeats dropped before runs are looked for: 3, 1, 2, 2 becomes 1, 2, 3
  // and then a range. Two neighbours stay written out, since a range needs at least three.
  const Cas cas[] = {
      {"a run of six in any order", {34, 29, 30, 31, 32, 33}, "029 à 034"},
      {"two that follow each other", {35, 36}, "035 et 036"},
      {"gaps and a repeat", {40, 29, 31, 31}, "029, 031 et 040"},
      {"a repeated run", {3, 1, 2, 2}, "001 à 003"},
      {"one alone", {7}, "007"},
      {"a repeat of one", {7, 7}, "007"},
      {"four digits kept whole", {999, 1000, 1001}, "999 à 1001"},
      {"none", {}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(numerosDeBons(c.numeros), c.attendu) << c.nom;
}

TEST(NumeroBonSuivant, FollowsTheYearsHighestNumberCancelledOnesIncluded) {
  const Json bons = lignes("bons_livraison", R"([
    {"annee": 2026, "numero": 1}, {"annee": 2026, "numero": 12, "annule_le": "2026-03-01T08:00:00Z"},
    {"annee": 2026, "numero": 11, "repris_le": "2026-01-05T08:00:00Z"}, {"annee": 2025, "numero": 480},
    {"annee": null, "numero": null}
  ])");
  struct Cas {
    const char* nom;
    std::int64_t annee;
    SuiteDesBons suite;
    std::int64_t attendu;
  };
  // The result is one more than the higher of two values, the year's top local number and the
  // continuation of the same year. For 2026 the notes give 12, so a continuation of 40 leads to
  // 41, and one of 5 still leads to 13.
  const Cas cas[] = {
      {"the cancelled 12 is never given again", 2026, {}, 13},
      {"no note of the year: the first", 2027, {}, 1},
      {"the continuation of the year raises it", 2026, {2026, 40}, 41},
      {"a continuation below the local notes does not lower it", 2026, {2026, 5}, 13},
      {"a continuation of another year is ignored", 2026, {2025, 900}, 13},
      {"a continuation of the year without number is ignored", 2027, {2027, std::nullopt}, 1},
      {"the continuation alone starts a new year", 2027, {2027, 3}, 4},
  };
  for (const Cas& c : cas) EXPECT_EQ(numeroBonSuivant(bons, c.annee, c.suite), c.attendu) << c.nom;
  EXPECT_EQ(numeroBonSuivant(Json::array(), 2026), 1);
}

TEST(ParNumeroDeBon, SortsByYearThenNumberWithUnnumberedNotesLast) {
  Json bons = lignes("bons_livraison", R"([
    {"id": "a", "annee": 2026, "numero": 2}, {"id": "b"}, {"id": "c", "annee": 2025, "numero": 90},
    {"id": "d", "annee": 2026, "numero": 10}, {"id": "e", "annee": 2026}
  ])");
  std::vector<Json> tries(bons.begin(), bons.end());
  // The comparison answers below, at or above zero, and the sort needs a strict less-than. b and e
  // tie, so only a stable sort keeps them in their given order.
  std::stable_sort(tries.begin(), tries.end(), [](const Json& a, const Json& b) { return parNumeroDeBon(a, b) < 0; });
  std::vector<std::string> ids;
  for (const Json& b : tries) ids.push_back(b["id"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "d", "b", "e"}));
  EXPECT_EQ(parNumeroDeBon(bons[1], bons[4]), 0);
  EXPECT_GT(parNumeroDeBon(bons[0], bons[2]), 0);
  // e has a year but no number, which is not enough to be numbered.
  EXPECT_FALSE(estNumerote(bons[4]));
  EXPECT_TRUE(estNumerote(bons[3]));
}

}  // namespace
}  // namespace ambrelune::marketeur
