/*
 * Checks how days and instants are read, written, counted and compared. Days are "YYYY-MM-DD"
 * texts; instants are first brought to one notation, then read as milliseconds since 1970 in UTC,
 * so hours and days are written in UTC too. Some phrases depend on the current year, which comes
 * from a reader installed for the whole process; tests that need it use the fixture, which removes
 * the reader afterwards. Other calls take the year as an argument. Unreadable input gives back the
 * same text, an empty one or no value, depending on the function.
 */
#include "socle/dates.h"

#include <gtest/gtest.h>

#include "socle/annee_du_jour.h"
#include "socle/instants.h"

namespace ambrelune::socle {
namespace {

// A macro and not a constant, because the compiler joins only adjacent literals: "10" INSECABLE
// "h" becomes one string.
#define INSECABLE "\u00A0"

// Installs a fixed current year for one test, and forgets it after.
class AnneeDuJour : public ::testing::Test {
 protected:
  void poser(std::optional<int> annee) {
    // The year is captured by copy, since the reader is called after poser has returned.
    poserLAnneeDuJour([annee] { return annee; });
  }
  // Runs after a failed test too. A reader left in place would hand its year to the next test, and
  // the first check of JourMois needs none installed.
  void TearDown() override { poserLAnneeDuJour(nullptr); }
};

TEST(Dates, WritesDaysShortAndLong) {
  struct Cas {
    const char* nom;
    std::string ecrit;
    const char* attendu;
  };
  // A text that is no real day comes back unchanged, like 29 February 2027, while nomDuMois
  // answers with an empty text. The month needs no day: "2026-12" is enough.
  const Cas cas[] = {
      {"date", formaterDate("2026-11-09"), "09/11/2026"},
      {"date of an instant", formaterDate("2026-11-09T23:30:00Z"), "09/11/2026"},
      {"date unreadable", formaterDate("hier"), "hier"},
      {"long", formaterDateLongue("2026-11-09"), "Lundi 9 novembre 2026"},
      {"long leap day", formaterDateLongue("2028-02-29"), "Mardi 29 février 2028"},
      {"long before 1970", formaterDateLongue("1969-12-31"), "Mercredi 31 décembre 1969"},
      {"long of an impossible day", formaterDateLongue("2027-02-29"), "2027-02-29"},
      {"month", nomDuMois("2026-08-01"), "août"},
      {"month of december", nomDuMois("2026-12"), "décembre"},
      {"month out of range", nomDuMois("2026-13-01"), ""},
      {"month missing", nomDuMois("2026"), ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.ecrit, c.attendu) << c.nom;
}

TEST_F(AnneeDuJour, JourMoisWritesTheYearOnlyWhenKnownAndDifferent) {
  // Must stay ahead of the first poser, which would make the year known.
  EXPECT_EQ(formaterJourMois("2025-11-09"), "09/11");  // no reader installed: the year is unknown
  poser(2026);
  EXPECT_EQ(formaterJourMois("2026-11-09"), "09/11");
  EXPECT_EQ(formaterJourMois("2025-11-09"), "09/11/2025");
  // A reader that answers with no year counts the same as no reader: the year is left out.
  poser(std::nullopt);
  EXPECT_EQ(formaterJourMois("2025-11-09"), "09/11");
  // The server hands the year in.
  EXPECT_EQ(formaterJourMois("2025-12-31", 2026), "31/12/2025");
  EXPECT_EQ(formaterJourMois("2026-01-01", 2026), "01/01");
  EXPECT_EQ(formaterJourMois("2025-12-31", std::nullopt), "31/12");
}

TEST(Instants, NormalisesTheServerNotationAndBareInstantsToUtc) {
  struct Cas {
    const char* instant;
    const char* attendu;
  };
  // An offset of hours alone gains ":00", and an instant without offset is taken as UTC and gains
  // "Z". The last row shows that nothing is validated at this stage: only the first blank becomes
  // "T", and "Z" is added to a text that is no instant.
  const Cas cas[] = {
      {"2026-11-09 10:52:00+00", "2026-11-09T10:52:00+00:00"},
      {"  2026-11-09T10:52:00Z ", "2026-11-09T10:52:00Z"},
      {"2026-11-09T10:52:00", "2026-11-09T10:52:00Z"},
      {"2026-11-09 10:52:00.123456-03", "2026-11-09T10:52:00.123456-03:00"},
      {"2026-11-09T10:52:00+01:30", "2026-11-09T10:52:00+01:30"},
      {"2026-11-09 10:52 extra", "2026-11-09T10:52 extraZ"},
  };
  for (const Cas& c : cas) EXPECT_EQ(normaliserInstant(c.instant), c.attendu) << c.instant;
}

TEST(Instants, ReadsTheMomentTheTextDenotes) {
  const auto midi = lireInstant("2026-11-09T12:00:00Z");
  ASSERT_TRUE(midi);
  struct Cas {
    const char* instant;
    std::optional<std::int64_t> depuisMidi;  // milliseconds
  };
  // Offsets are subtracted: 14:30 at +02:30 and 07:00 at -05 are both noon UTC, hence 0. Fractions
  // are cut to the millisecond, not rounded, so .123987 gives 123. A day without a time, hour 24
  // and a one-digit offset hour are refused.
  const Cas cas[] = {
      {"2026-11-09 12:00:00+00", 0},
      {"2026-11-09T12:00Z", 0},
      {"2026-11-09T14:30:00+02:30", 0},
      {"2026-11-09T07:00:00-05", 0},
      {"2026-11-09T12:00:00.5Z", 500},
      {"2026-11-09T12:00:00.123987Z", 123},
      {"2026-11-09T12:00:01", 1000},
      {"2026-11-10", std::nullopt},
      {"2026-11-09T24:00:00Z", std::nullopt},
      {"2026-11-09T12:60:00Z", std::nullopt},
      {"2026-11-09T12:00:00.Z", std::nullopt},
      {"2026-02-30T12:00:00Z", std::nullopt},
      {"2026-11-09T12:00:00+2:00", std::nullopt},
      {"n'importe quoi", std::nullopt},
      {"", std::nullopt},
  };
  for (const Cas& c : cas) {
    const auto moment = lireInstant(c.instant);
    // An unreadable instant has no distance from noon, so it is kept as no value and never
    // dereferenced.
    EXPECT_EQ(moment ? std::optional<std::int64_t>(*moment - *midi) : std::nullopt, c.depuisMidi) << c.instant;
  }
  EXPECT_EQ(lireInstant("1970-01-01T00:00:00Z"), 0);
  // Moments before 1970 are negative: this one is a single millisecond before zero.
  EXPECT_EQ(lireInstant("1969-12-31T23:59:59.999Z"), -1);
}

TEST(Instants, WritesHoursAndDaysInUtc) {
  struct Cas {
    const char* instant;
    const char* jour;
    const char* heure;
    const char* dateHeure;
  };
  // The offset can change the day and even the year: 01:30 at +02:00 is 23:30 the day before, and
  // 22:00 at -03:00 on 31 December is 01:00 on 1 January. In the last row the day can still be
  // taken from the text, but the two functions that need an hour return it whole.
  const Cas cas[] = {
      {"2026-11-09T10:42:59Z", "2026-11-09", "10" INSECABLE "h" INSECABLE "42",
       "09/11/2026 \u00B7 10" INSECABLE "h" INSECABLE "42"},
      {"2026-11-09 10:52:00+00", "2026-11-09", "10" INSECABLE "h" INSECABLE "52",
       "09/11/2026 \u00B7 10" INSECABLE "h" INSECABLE "52"},
      {"2026-11-10T01:30:00+02:00", "2026-11-09", "23" INSECABLE "h" INSECABLE "30",
       "09/11/2026 \u00B7 23" INSECABLE "h" INSECABLE "30"},
      {"2026-12-31T22:00:00-03:00", "2027-01-01", "01" INSECABLE "h" INSECABLE "00",
       "01/01/2027 \u00B7 01" INSECABLE "h" INSECABLE "00"},
      {"1969-12-31T23:59:00Z", "1969-12-31", "23" INSECABLE "h" INSECABLE "59",
       "31/12/1969 \u00B7 23" INSECABLE "h" INSECABLE "59"},
      {"2026-11-09 vers midi", "2026-11-09", "2026-11-09 vers midi", "2026-11-09 vers midi"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(jourDeLInstant(c.instant), c.jour) << c.instant;
    EXPECT_EQ(formaterHeure(c.instant), c.heure) << c.instant;
    EXPECT_EQ(formaterDateHeure(c.instant), c.dateHeure) << c.instant;
  }
}

TEST(Dates, DateDepuisTexteReadsTypedDatesThatExist) {
  struct Cas {
    const char* texte;
    std::optional<int> anneeDuJour;
    std::optional<std::string> attendu;
  };
  const std::optional<int> sans;
  // Without separators the length decides: eight digits hold a full year, six a short one (26
  // gives 2026), four only day and month, which need the year passed in. Separators may be mixed
  // but not doubled. The year takes two or four digits, and 0026 and 0099 are refused while 0999
  // passes. 2000 is a leap year as a multiple of 400, 2100 is not.
  const Cas cas[] = {
      {"09112026", sans, "2026-11-09"},   {"091126", sans, "2026-11-09"},         {"9/11/26", sans, "2026-11-09"},
      {"9 11 2026", sans, "2026-11-09"},  {"9.11.2026", sans, "2026-11-09"},      {"9-11-2026", sans, "2026-11-09"},
      {"9/11.2026", sans, "2026-11-09"},  {"  06/11/2026\t", sans, "2026-11-06"}, {"0911", 2026, "2026-11-09"},
      {"9/11", 2026, "2026-11-09"},       {"9/11", 2027, "2027-11-09"},           {"9/11/2025", 2026, "2025-11-09"},
      {"0911", sans, std::nullopt},       {"9/11", sans, std::nullopt},           {"31/04/2026", sans, std::nullopt},
      {"29/02/2027", sans, std::nullopt}, {"29/02/2028", sans, "2028-02-29"},     {"29022000", sans, "2000-02-29"},
      {"29/02/2100", sans, std::nullopt}, {"00/11/2026", sans, std::nullopt},     {"9/13/2026", sans, std::nullopt},
      {"9/11/0026", sans, std::nullopt},  {"09110099", sans, std::nullopt},       {"9/11/0999", sans, "0999-11-09"},
      {"9/11/202", sans, std::nullopt},   {"9/11/20266", sans, std::nullopt},     {"123/11/2026", sans, std::nullopt},
      {"9//11/2026", sans, std::nullopt}, {"9_11_2026", sans, std::nullopt},      {"9/11/", sans, std::nullopt},
      {"0911202", sans, std::nullopt},    {"2026-11-09", sans, std::nullopt},     {"٠٩/١١/٢٠٢٦", sans, std::nullopt},
      {"", 2026, std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(dateDepuisTexte(c.texte, c.anneeDuJour), c.attendu) << "« " << c.texte << " »";
}

TEST(Dates, CountsAndAddsDaysAcrossMonthsAndYears) {
  // 21 days left in November, 31, 31 and 28 for the next three months, and 1 in March make 112.
  EXPECT_EQ(joursEntre("2026-11-09", "2027-03-01"), 112);
  // The times are ignored; only the days count, and the order gives the sign.
  EXPECT_EQ(joursEntre("2027-03-01T23:59:00Z", "2026-11-09T00:01:00Z"), -112);
  EXPECT_EQ(joursEntre("2028-02-28", "2028-03-01"), 2);
  EXPECT_EQ(joursEntre("2026-11-09", "jamais"), std::nullopt);
  EXPECT_EQ(ajouterJours("2026-12-31", 1), "2027-01-01");
  EXPECT_EQ(ajouterJours("2028-02-28", 1), "2028-02-29");
  // 365 days back is 9 November 2025, and 35 more is 5 October.
  EXPECT_EQ(ajouterJours("2026-11-09", -400), "2025-10-05");
  EXPECT_EQ(ajouterJours("2026-11-09T10:00:00Z", 0), "2026-11-09");
  // A result past year 9999 no longer fits the four-digit form, so there is none. The huge count
  // below must also give no value: in milliseconds it would not fit in 64 bits.
  EXPECT_EQ(ajouterJours("9999-12-31", 1), std::nullopt);
  EXPECT_EQ(ajouterJours("2026-11-09", 9'000'000'000'000'000), std::nullopt);
  EXPECT_EQ(ajouterJours("2026-02-30", 1), std::nullopt);
  EXPECT_EQ(depuisJours(-2), "depuis aujourd'hui");
  EXPECT_EQ(depuisJours(0), "depuis aujourd'hui");
  EXPECT_EQ(depuisJours(1), "depuis 1 jour");
  EXPECT_EQ(depuisJours(1500), "depuis 1500 jours");
}

TEST_F(AnneeDuJour, ChiffresDuSaysWhenAndTurnsOldAfterOneDay) {
  poser(2026);
  const auto chiffres = chiffresDu("2026-11-09T10:42:00Z", "2026-11-10T10:42:00Z");
  EXPECT_EQ(texteDe(chiffres.phrase), "Chiffres du 09/11 à 10" INSECABLE "h" INSECABLE "42");
  EXPECT_FALSE(chiffres.vieux);  // exactly one day is not more than one day
  // One millisecond past the full day is enough to turn the figures old.
  EXPECT_TRUE(chiffresDu("2026-11-09T10:42:00Z", "2026-11-10T10:42:00.001Z").vieux);
  EXPECT_FALSE(chiffresDu("2026-11-09 10:42:00+00", "2026-11-09T11:00:00Z").vieux);
  EXPECT_EQ(texteDe(chiffresDu("2025-12-31T23:00:00Z", "2026-01-01T08:00:00Z").phrase),
            "Chiffres du 31/12/2025 à 23" INSECABLE "h" INSECABLE "00");
  // Figures of an unknown moment count as old.
  EXPECT_TRUE(chiffresDu("inconnu", "2026-11-10T10:42:00Z").vieux);
}

}  // namespace
}  // namespace ambrelune::socle
