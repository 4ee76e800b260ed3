/*
 * Checks how note and invoice rows become the keys that a new import is compared with, and how
 * notes are grouped back into the imports that brought them.
 */
#include "marketeur/reprise/lectures_de_la_reprise.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// Rows without year and number give no key. " sonap " and "Sgp" are brought to SONAP and SGP,
// while an issuer such as "Total Guinée" keeps its own spelling.
TEST(ClesDejaDansAmbrelune, NotesByYearAndNumberInvoicesByNormalIssuer) {
  const Json bons = Json::parse(R"([{"annee": 2026, "numero": 7}, {"annee": 2025, "numero": 480},
                                    {"annee": null, "numero": null}])");
  const Json factures = Json::parse(R"([{"emetteur": " sonap ", "numero": "F-12"}, {"emetteur": "Sgp", "numero": "9"},
                                        {"emetteur": "Total Guinée", "numero": "A1"}])");
  EXPECT_EQ(clesDejaDansAmbrelune(bons, factures),
            Json::parse(R"({"bonsExistants": ["2026/7", "2025/480"],
                            "facturesExistantes": ["SONAP|F-12", "SGP|9", "Total Guinée|A1"]})"));
}

// Import a keeps its earliest time, 07:59, and ranges by number whatever the order of the rows: 3,
// padded to 003, then 12, then 1204. One cited note is enough to mark b, and the note without
// reprise_id belongs to no import.
TEST(ReprisesDeBons, GroupsByImportMostRecentFirstWithRangeAndCitation) {
  const Json bons = Json::parse(R"([
    {"reprise_id": "a", "repris_le": "2026-03-01T08:00:00Z", "annee": 2025, "numero": 12, "prefixe": "KVR", "cite": 0},
    {"reprise_id": "a", "repris_le": "2026-03-01T08:00:00Z", "annee": 2025, "numero": 1204, "prefixe": "KVR", "cite": 0},
    {"reprise_id": "a", "repris_le": "2026-03-01T07:59:00Z", "annee": 2025, "numero": 3, "prefixe": "KVR", "cite": 0},
    {"reprise_id": "b", "repris_le": "2026-04-02T10:00:00Z", "annee": 2026, "numero": 5, "prefixe": "KVR", "cite": 1},
    {"reprise_id": "b", "repris_le": "2026-04-02T10:00:00Z", "annee": 2026, "numero": 6, "prefixe": "KVR", "cite": 0},
    {"reprise_id": null, "repris_le": null, "annee": 2026, "numero": 1, "prefixe": "KVR", "cite": 1}
  ])");
  EXPECT_EQ(reprisesDeBons(bons), Json::parse(R"([
    {"id": "b", "nombre": 2, "le": "2026-04-02T10:00:00Z", "premier": "KVR/26/005", "dernier": "KVR/26/006", "citee": true},
    {"id": "a", "nombre": 3, "le": "2026-03-01T07:59:00Z", "premier": "KVR/25/003", "dernier": "KVR/25/1204", "citee": false}
  ])"));
  EXPECT_EQ(reprisesDeBons(Json::array()), Json::array());
}

}  // namespace
}  // namespace ambrelune::marketeur
