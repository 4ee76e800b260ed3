/*
 * Checks when two values count as the same, and from that which written columns really change a
 * row. colonnesChangees is expected to follow the rules shown for memeValeur: 1 equals 1.0 and an
 * instant equals itself in another notation.
 */
#include "socle/changements.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(MemeValeur, NullIsAbsentNumbersByValueInstantsByMoment) {
  struct Cas {
    const char* nom;
    Json a;
    Json b;
    bool meme;
  };
  // Numbers compare by value but never with a boolean or a text here. Instants compare once
  // brought to UTC: 12:52 at +02:00 is 10:52Z. A day alone is not read as midnight, and an
  // unreadable instant equals only itself as text.
  const Cas cas[] = {
      {"null and null", nullptr, nullptr, true},
      {"identical texts", "Kindia", "Kindia", true},
      {"an integer and its real", 1, 1.0, true},
      {"0 and false", 0, false, false},
      {"1 and true", 1, true, false},
      {"1 and \"1\"", 1, "1", false},
      {"null and empty text", nullptr, "", false},
      {"Z and +00", "2026-11-09T10:52:00Z", "2026-11-09 10:52:00+00", true},
      {"with milliseconds", "2026-11-09T10:52:00Z", "2026-11-09T10:52:00.000+00", true},
      {"another offset, the same moment", "2026-11-09T12:52:00+02:00", "2026-11-09T10:52:00Z", true},
      {"without seconds", "2026-11-09T10:52Z", "2026-11-09T10:52:00Z", true},
      {"a bare instant reads as UTC", "2026-11-09T10:52:00", "2026-11-09T10:52:00Z", true},
      {"another moment", "2026-11-09T10:52:00Z", "2026-11-09T10:53:00Z", false},
      {"a day is no instant", "2026-11-09", "2026-11-09T00:00:00Z", false},
      {"an unreadable instant", "2026-11-09T10:52:00Zorro", "2026-11-09T10:52:00Z", false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(memeValeur(c.a, c.b), c.meme) << c.nom;
    // The comparison must not depend on which side holds the stored value.
    EXPECT_EQ(memeValeur(c.b, c.a), c.meme) << c.nom << " (reversed)";
  }
}

TEST(ColonnesChangees, TheWrittenColumnsThatDifferInTheirOrder) {
  const Json avant = {{"id", "c1"}, {"nom", "Kindia"}, {"actif", 1}, {"annule_le", "2026-11-09T10:52:00Z"}};
  struct Cas {
    const char* nom;
    std::optional<Json> avant;
    Json donnees;
    std::vector<std::string> changees;
  };
  // Without a row, even a null column counts as changed. With a row, null for a column it lacks is
  // no change. The order is that of the write: ville comes before actif although the row has no
  // ville.
  const Cas cas[] = {
      {"no row: every written column", std::nullopt, {{"nom", "Kindia"}, {"actif", nullptr}}, {"nom", "actif"}},
      {"unchanged values", avant, {{"nom", "Kindia"}, {"actif", 1.0}}, {}},
      {"in the order written", avant, {{"ville", "Coyah"}, {"actif", 0}, {"nom", "Kindia"}}, {"ville", "actif"}},
      {"null for a column the row lacks", avant, {{"ville", nullptr}}, {}},
      {"the same moment", avant, {{"annule_le", "2026-11-09 10:52:00+00"}}, {}},
      {"nothing written", avant, nullptr, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(colonnesChangees(c.avant, c.donnees), c.changees) << c.nom;
}

}  // namespace
}  // namespace ambrelune::socle
