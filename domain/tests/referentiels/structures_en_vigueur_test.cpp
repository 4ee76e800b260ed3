/*
 * Checks the dates drawn from a set of price structures: the distinct effective dates, the one in
 * force on a day, and the dates of publication and last update. Dates are ISO text, whose
 * alphabetical order is also their order in time.
 */
#include "referentiels/structures_en_vigueur.h"

#include <gtest/gtest.h>

namespace ambrelune::referentiels {
namespace {

TEST(StructuresEnVigueur, ListsTheDistinctEffectiveDatesMostRecentFirst) {
  EXPECT_EQ(moisDesStructures({"2026-10-01", "2026-11-01", "2026-10-01", "2025-12-16", "2026-11-01"}),
            (std::vector<std::string>{"2026-11-01", "2026-10-01", "2025-12-16"}));
  EXPECT_TRUE(moisDesStructures({}).empty());
}

TEST(StructuresEnVigueur, FindsTheStructureInForceOnADay) {
  // Listed most recent first, as moisDesStructures returns them.
  const std::vector<std::string> dates = {"2026-11-01", "2026-10-01", "2026-09-16"};
  struct Cas {
    const char* jour;
    std::optional<std::string> attendu;
  };
  // A structure applies from its first day until the next one starts: 2026-10-31 still falls under
  // October, and 2026-09-15 comes before them all.
  const Cas cas[] = {
      {"2026-11-09", "2026-11-01"},
      {"2026-11-01", "2026-11-01"},
      {"2026-10-31", "2026-10-01"},
      {"2026-09-16", "2026-09-16"},
      {"2026-09-15", std::nullopt},
      {"2027-01-01", "2026-11-01"},
  };
  for (const Cas& c : cas) EXPECT_EQ(structureEnVigueur(dates, c.jour), c.attendu) << c.jour;
  EXPECT_EQ(structureEnVigueur({}, "2026-11-09"), std::nullopt);
}

TEST(StructuresEnVigueur, DatesThePublicationOfAMonthAndTheLastUpdate) {
  const Json structures = Json::parse(R"([
    {"id": "e11", "en_vigueur_le": "2026-11-01", "publiee_le": "2026-10-28"},
    {"id": "g11", "en_vigueur_le": "2026-11-01", "publiee_le": "2026-10-30"},
    {"id": "e10", "en_vigueur_le": "2026-10-01", "publiee_le": null},
    {"id": "g10", "en_vigueur_le": "2026-10-01", "publiee_le": ""},
    {"id": "e12", "en_vigueur_le": "2026-12-01"}
  ])");
  // November has two publication dates and the later one counts. A null or empty date is no
  // publication, so October gives nothing, like September, which has no row.
  EXPECT_EQ(datePublicationDuMois(structures, "2026-11-01"), "2026-10-30");
  EXPECT_EQ(datePublicationDuMois(structures, "2026-10-01"), std::nullopt);
  EXPECT_EQ(datePublicationDuMois(structures, "2026-09-01"), std::nullopt);
  // December was not published: its effective date counts, and it is the latest.
  EXPECT_EQ(derniereMiseAJour(structures), "2026-12-01");
  // The latest publication wins even though it belongs to the older structure.
  EXPECT_EQ(derniereMiseAJour(Json::parse(R"([{"en_vigueur_le": "2026-10-01", "publiee_le": "2026-09-29"},
                                              {"en_vigueur_le": "2026-09-01", "publiee_le": "2026-10-02"}])")),
            "2026-10-02");
  EXPECT_EQ(derniereMiseAJour(Json::array()), std::nullopt);
}

}  // namespace
}  // namespace ambrelune::referentiels
