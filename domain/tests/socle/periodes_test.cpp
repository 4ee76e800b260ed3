/*
 * Follows a period through its life: built from a date or a year and month, written to JSON, found
 * again from its key, and used to filter dates. Bounds are inclusive days, and a null bound leaves
 * that side open. Instants are first brought to their UTC day, so an offset can move one into the
 * next month. Builders throw on an unreadable day or month, while the lookups from a key or a date
 * return nullopt.
 */
#include "socle/periodes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(Periodes, NamesAndBoundsEachKindOfPeriod) {
  struct Cas {
    const char* nom;
    Periode periode;
    const char* json;
  };
  // The dumped text fixes the key order too, and detail appears only for the two relative periods.
  // These run to the end of the current month, not to the reference day: from 9 November, three
  // months means 1 September to 30 November. The instant 2027-02-28T23:30-02:00 is 01:30 UTC on 1
  // March, hence January to March. The year is written twice only when the range crosses into
  // another.
  const Cas cas[] = {
      {"month", periodeDuMois(2026, 11),
       R"({"cle":"2026-11","genre":"mois","libelle":"Novembre 2026","debut":"2026-11-01","fin":"2026-11-30"})"},
      {"february of a leap year", periodeDuMois(2028, 2),
       R"({"cle":"2028-02","genre":"mois","libelle":"Février 2028","debut":"2028-02-01","fin":"2028-02-29"})"},
      {"month with an accented capital", periodeDuMois(2026, 8),
       R"({"cle":"2026-08","genre":"mois","libelle":"Août 2026","debut":"2026-08-01","fin":"2026-08-31"})"},
      {"three months in one year", periodeDesTroisDerniersMois("2026-11-09"),
       R"({"cle":"trois-mois","genre":"trois-mois","libelle":"Les trois derniers mois","detail":"Septembre à novembre 2026","debut":"2026-09-01","fin":"2026-11-30"})"},
      {"three months across a year end", periodeDesTroisDerniersMois("2027-01-31"),
       R"({"cle":"trois-mois","genre":"trois-mois","libelle":"Les trois derniers mois","detail":"Novembre 2026 à janvier 2027","debut":"2026-11-01","fin":"2027-01-31"})"},
      {"three months from an instant", periodeDesTroisDerniersMois("2027-02-28T23:30:00-02:00"),
       R"({"cle":"trois-mois","genre":"trois-mois","libelle":"Les trois derniers mois","detail":"Janvier à mars 2027","debut":"2027-01-01","fin":"2027-03-31"})"},
      {"since january", periodeDepuisJanvier("2026-11-09"),
       R"({"cle":"depuis-janvier","genre":"depuis-janvier","libelle":"Depuis janvier","detail":"Janvier à novembre 2026","debut":"2026-01-01","fin":"2026-11-30"})"},
      {"since january in january", periodeDepuisJanvier("2026-01-15"),
       R"({"cle":"depuis-janvier","genre":"depuis-janvier","libelle":"Depuis janvier","detail":"Janvier 2026","debut":"2026-01-01","fin":"2026-01-31"})"},
      {"year", periodeDeLAnnee(2026),
       R"({"cle":"2026","genre":"annee","libelle":"Année 2026","debut":"2026-01-01","fin":"2026-12-31"})"},
      {"everything", TOUTE_LA_PERIODE,
       R"({"cle":"tout","genre":"tout","libelle":"Toute la période","debut":null,"fin":null})"},
  };
  for (const Cas& c : cas) EXPECT_EQ(enJson(c.periode).dump(), c.json) << c.nom;
}

TEST(Periodes, PeriodeDuMoisDeTakesTheUtcDayOfAnInstant) {
  EXPECT_EQ(periodeDuMoisDe("2026-11-09"), periodeDuMois(2026, 11));
  // 23:30 at -01:00 is 00:30 UTC on 1 December, so the month is December although the text says
  // November.
  EXPECT_EQ(periodeDuMoisDe("2026-11-30T23:30:00-01:00"), periodeDuMois(2026, 12));
  EXPECT_EQ(periodeDuMoisDe("2026-13-01"), std::nullopt);
  EXPECT_EQ(periodeDuMoisDe(""), std::nullopt);
}

TEST(Periodes, MoisRecentsCountsBackAcrossTheYearEnd) {
  // The current month comes first and counts among the four. Without a count, three are given.
  const std::vector<Periode> mois = moisRecents("2027-02-10", 4);
  std::vector<std::string> cles;
  for (const Periode& p : mois) cles.push_back(p.cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"2027-02", "2027-01", "2026-12", "2026-11"}));
  EXPECT_EQ(moisRecents("2027-02-10").size(), 3u);
  EXPECT_TRUE(moisRecents("2027-02-10", 0).empty());
}

TEST(Periodes, PeriodeDepuisCleReadsEveryKeyAndNothingElse) {
  struct Cas {
    const char* cle;
    std::optional<Periode> attendu;
  };
  // The keys "trois-mois" and "depuis-janvier" hold no date, so their bounds depend on the day
  // passed as second argument. A month key needs exactly four and two digits with a month from 01
  // to 12, and words are case-sensitive.
  const Cas cas[] = {
      {"tout", TOUTE_LA_PERIODE},
      {"trois-mois", periodeDesTroisDerniersMois("2026-11-09")},
      {"depuis-janvier", periodeDepuisJanvier("2026-11-09")},
      {"2026-02", periodeDuMois(2026, 2)},
      {"2025", periodeDeLAnnee(2025)},
      {"2026-13", std::nullopt},
      {"2026-00", std::nullopt},
      {"2026-1", std::nullopt},
      {"2026-011", std::nullopt},
      {"20261", std::nullopt},
      {"Tout", std::nullopt},
      {"", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(periodeDepuisCle(c.cle, "2026-11-09"), c.attendu) << c.cle;
  // The same bad day gives nullopt through a key but throws when the period is built directly.
  EXPECT_EQ(periodeDepuisCle("trois-mois", "pas un jour"), std::nullopt);
  EXPECT_THROW(periodeDesTroisDerniersMois("pas un jour"), std::invalid_argument);
  EXPECT_THROW(periodeDuMois(2026, 13), std::invalid_argument);
}

TEST(Periodes, DansLaPeriodeComparesTheBusinessDay) {
  const Periode novembre = periodeDuMois(2026, 11);
  // Only the start is set, so fin stays null and the period has no end.
  Periode depuisLe15 = TOUTE_LA_PERIODE;
  depuisLe15.debut = "2026-11-15";
  struct Cas {
    const char* nom;
    std::optional<std::string_view> date;
    // A reference, not a copy: the periods used in the table have to outlive it.
    const Periode& periode;
    bool attendu;
  };
  // A missing date belongs only to a period without bounds, and an empty one is treated as missing
  // in a month. Days are compared, not full texts: "2026-11-30T23:30:00Z" sorts after "2026-11-30"
  // yet lies within November. 00:30 at +01:00 on 1 December is 23:30 UTC on 30 November, so it
  // counts. An instant that cannot be read falls back on its first ten characters.
  const Cas cas[] = {
      {"missing date in the whole period", std::nullopt, TOUTE_LA_PERIODE, true},
      {"missing date in a month", std::nullopt, novembre, false},
      {"empty date in a month", "", novembre, false},
      {"first day", "2026-11-01", novembre, true},
      {"last day", "2026-11-30", novembre, true},
      {"day after", "2026-12-01", novembre, false},
      {"late instant of the last day", "2026-11-30T23:30:00Z", novembre, true},
      {"instant whose UTC day is the next month", "2026-11-30T23:30:00-01:00", novembre, false},
      {"instant whose UTC day is in the month", "2026-12-01T00:30:00+01:00", novembre, true},
      {"unreadable instant keeps its first ten characters", "2026-11-30 un peu tard", novembre, true},
      {"bounded on one side, after", "2030-01-01", depuisLe15, true},
      {"bounded on one side, before", "2026-11-14", depuisLe15, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(dansLaPeriode(c.date, c.periode), c.attendu) << c.nom;
}

TEST(Periodes, BornesDepuisJsonReadsOnlyTheBounds) {
  // The full JSON of a period is accepted, its key and label being ignored. A missing bound means
  // that side is open, so an empty object lets even a missing date through.
  EXPECT_TRUE(dansLaPeriode("2026-11-09", bornesDepuisJson(enJson(periodeDuMois(2026, 11)))));
  EXPECT_FALSE(dansLaPeriode("2026-10-31", bornesDepuisJson(Json{{"debut", "2026-11-01"}})));
  EXPECT_TRUE(dansLaPeriode(std::nullopt, bornesDepuisJson(Json::object())));
  // A bound that is present must be text; the number 20261101 is not taken as a date.
  EXPECT_THROW(bornesDepuisJson(Json{{"debut", 20261101}}), std::invalid_argument);
  EXPECT_THROW(bornesDepuisJson(Json("tout")), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::socle
