/*
 * Exercises the queue of local writes that wait to be sent to the server. Each call to ecrire that
 * changes something becomes one numbered lot; prochainLot shows the oldest without removing it,
 * and terminerLot deletes it by number so that the next one comes up. The queue lives in the
 * database file, so a Base reopened on the same path finds it again.
 */
#include "localdb/file_envois.h"

#include <gtest/gtest.h>

#include "base_essai.h"

namespace ambrelune::localdb {
namespace {

using essai::patch;
using essai::put;

TEST(FileDesEnvois, HandsTheLotsOutOneTransactionAtATimeInEntryOrder) {
  Base base(essai::fichierDEssai(), essai::rejouerPourEssai);
  EXPECT_EQ(base.prochainLot(), std::nullopt);
  // Both writes go in one call, so they share lot 1; the patch below, a call of its own, becomes
  // lot 2.
  base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}})},
              essai::contexteDEssai("2026-03-02T08:00:00.000Z"));
  base.ecrire({patch("clients", "c1", {{"nom", "Kaloum Pétrole"}})}, essai::contexteDEssai("2026-03-02T08:05:00.000Z"));
  EXPECT_EQ(base.etat().lotsEnAttente, 2);

  EXPECT_EQ(base.prochainLot(),
            (LotEnAttente{1,
                          {put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}})},
                          "2026-03-02T08:00:00.000Z"}));
  EXPECT_EQ(base.prochainLot()->lot, 1) << "taking is not removing";
  EXPECT_TRUE(base.terminerLot(1));
  EXPECT_EQ(base.prochainLot(),
            (LotEnAttente{2, {patch("clients", "c1", {{"nom", "Kaloum Pétrole"}})}, "2026-03-02T08:05:00.000Z"}));
  // Closing lot 1 also removed its entry time, so only lot 2 is left here; the column holds the
  // number as text, while LotEnAttente holds an integer.
  EXPECT_EQ(essai::colonne(base, "SELECT lot FROM saisies_locales"), std::vector<Json>{"2"});

  EXPECT_FALSE(base.terminerLot(1)) << "a lot already gone";
  EXPECT_TRUE(base.terminerLot(2));
  EXPECT_EQ(base.prochainLot(), std::nullopt);
  EXPECT_EQ(base.etat().lotsEnAttente, 0);
}

TEST(FileDesEnvois, ListsEveryPendingLotInEntryOrderWithItsEntryTime) {
  Base base(essai::fichierDEssai(), essai::rejouerPourEssai);
  EXPECT_EQ(base.lotsEnAttente(), std::vector<LotEnAttente>{});
  base.ecrire({put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}})},
              essai::contexteDEssai("2026-03-02T08:00:00.000Z"));
  base.ecrire({patch("clients", "c1", {{"nom", "Kaloum Pétrole"}})}, essai::contexteDEssai("2026-03-02T08:05:00.000Z"));
  base.ecrire({put("clients", "c3", {{"nom", "Dixinn"}})}, essai::contexteDEssai("2026-03-02T08:09:00.000Z"));
  // Closing a lot out of turn leaves a gap: the list goes 1, 3 and nothing is renumbered.
  base.terminerLot(2);
  EXPECT_EQ(base.lotsEnAttente(),
            (std::vector<LotEnAttente>{
                {1, {put("clients", "c1", {{"nom", "Kaloum"}}), put("clients", "c2", {{"nom", "Matoto"}})}, "2026-03-02T08:00:00.000Z"},
                {3, {put("clients", "c3", {{"nom", "Dixinn"}})}, "2026-03-02T08:09:00.000Z"},
            }));
}

TEST(FileDesEnvois, KeepsItsLotsAcrossARestart) {
  const std::string fichier = essai::fichierDEssai();
  {
    // The inner scope closes this Base before the file is opened again, so the lot read afterwards
    // can only come from disk.
    Base base(fichier, essai::rejouerPourEssai);
    // No row c9 exists, so its deletion changes nothing and is left out of the lot; only the put
    // is queued.
    base.ecrire({essai::suppression("clients", "c9"), put("clients", "c1", {{"nom", "Kaloum"}})},
                essai::contexteDEssai());
  }
  Base base(fichier, essai::rejouerPourEssai);
  EXPECT_EQ(base.prochainLot(),
            (LotEnAttente{1, {put("clients", "c1", {{"nom", "Kaloum"}})}, "2026-03-02T08:00:00.000Z"}));
}

}  // namespace
}  // namespace ambrelune::localdb
