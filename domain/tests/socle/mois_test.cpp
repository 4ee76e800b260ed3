/*
 * Exercises month arithmetic and French month names, working on texts such as "2026-11-09" for a
 * day and "2026-11" for a month. Several samples cross a year end, where the month number wraps
 * and the year has to follow.
 */
#include "socle/mois.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ambrelune::socle {
namespace {

TEST(DebutDuMois, GivesTheFirstDayOfTheMonthAndOfTheOneBefore) {
  EXPECT_EQ(debutDuMois("2026-11-09"), "2026-11-01");
  EXPECT_EQ(debutDuMoisPrecedent("2026-11-09"), "2026-10-01");
  EXPECT_EQ(debutDuMoisPrecedent("2026-01-15"), "2025-12-01");
  // The step back starts from the month, not from the day: 31 March has no counterpart in
  // February.
  EXPECT_EQ(debutDuMoisPrecedent("2024-03-31"), "2024-02-01");
  EXPECT_THROW(debutDuMois("2026-02-30"), std::invalid_argument);
}

TEST(LibellePeriode, NamesTheMonthsWithTheYearOnceOrTwiceWhenItChanges) {
  // Months may arrive unsorted and repeated; they are put in order and counted once. Two are
  // joined by "et", while the run of four names only its ends with "à".
  const struct {
    std::vector<std::string> mois;
    const char* libelle;
  } cas[] = {
      {{}, ""},
      {{"2026-11"}, "Novembre 2026"},
      {{"2026-11", "2026-10", "2026-11"}, "Octobre et novembre 2026"},
      {{"2026-09", "2026-08", "2026-11", "2026-10"}, "Août à novembre 2026"},
      {{"2026-01", "2025-12"}, "Décembre 2025 et janvier 2026"},
  };
  for (const auto& c : cas) EXPECT_EQ(libellePeriode(c.mois), c.libelle) << c.libelle;
}

TEST(Mois, NamesAndCountsMonths) {
  EXPECT_EQ(moisDuJour("2026-11-09"), "2026-11");
  EXPECT_EQ(nomDuMoisCapitale("2026-11"), "Novembre");
  EXPECT_EQ(moisAvecAnnee("2026-08"), "Août 2026");
  // "De" is elided before a vowel, hence octobre, août and avril.
  EXPECT_EQ(deLeMois("2026-10"), "d'octobre");
  EXPECT_EQ(deLeMois("2026-08"), "d'août");
  EXPECT_EQ(deLeMois("2026-04"), "d'avril");
  EXPECT_EQ(deLeMois("2026-11"), "de novembre");
  EXPECT_EQ(deLeMois("2026-06"), "de juin");
  EXPECT_EQ(moisPrecedent("2026-01"), "2025-12");
  EXPECT_EQ(moisDecroissants({"2026-03", "2026-11", "2026-03", "2025-12"}),
            (std::vector<std::string>{"2026-11", "2026-03", "2025-12"}));
}

TEST(MoisEntre, CountsCalendarMonthsAcrossYears) {
  // Counts changes of calendar month and ignores the day: 30 September to 1 November is 2, but 1
  // October to 30 November is 1. December 2025 to February 2026 gives 12 + 2 - 12 = 2. The result
  // is negative when the second date is earlier, and an empty date gives nullopt, not an
  // exception.
  const struct {
    const char* de;
    const char* a;
    std::optional<int> mois;
  } cas[] = {
      {"2026-09-30", "2026-11-01", 2},
      {"2026-10-01", "2026-11-30", 1},
      {"2025-12-31", "2026-02-01T08:00:00Z", 2},
      {"2026-11-09", "2026-09-09", -2},
      {"", "2026-11-09", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(moisEntre(c.de, c.a), c.mois) << c.de << " → " << c.a;
}

}  // namespace
}  // namespace ambrelune::socle
