/*
 * Runs a table of cases through dernierBon, each on its own database file. The notes go in as one
 * lot through ecrire, and the answer is compared with the expected pair, or with null when the
 * desk flag is false or no note has a number.
 */
#include "localdb/dernier_bon.h"

#include <gtest/gtest.h>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

TEST(DernierBon, IsTheHighestNumberedNoteOfTheHighestYearOnTheIssuingDeskOnly) {
  struct Cas {
    const char* nom;
    std::vector<Json> bons;  // (annee, numero) of each note
    bool emetteur;
    Json attendu;
  };
  const Cas cas[] = {
      {"another device", {{2026, 37}}, false, nullptr},
      {"no note", {}, true, nullptr},
      {"only unnumbered notes", {{2026, nullptr}}, true, nullptr},
      {"highest year first, then highest number",
       {{2025, 950}, {2026, 3}, {2026, 37}, {2026, nullptr}, {2026, 9}},
       true,
       {{"annee", 2026}, {"numero", 37}}},
  };
  for (const Cas& c : cas) {
    Base base(essai::fichierDEssai(std::to_string(&c - cas)), essai::rejouerPourEssai);
    std::vector<socle::Ecriture> lot;
    for (const Json& bon : c.bons) {
      lot.push_back(
          essai::put("bons_livraison", "b" + std::to_string(lot.size()), {{"annee", bon[0]}, {"numero", bon[1]}}));
    }
    // The case without notes has nothing to write, so it could not satisfy an assertion that a lot
    // number came back.
    if (!lot.empty()) {
      ASSERT_TRUE(base.ecrire(lot, essai::contexteDEssai()).lot);
    }
    EXPECT_EQ(base.dernierBon(c.emetteur), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::localdb
