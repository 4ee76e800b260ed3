/*
 * Checks the litre gap between the local balance and the one SGP reports, from the bare
 * subtraction up to the filtered map of gaps. The ligne helper builds one comparison row, and such
 * rows feed the functions that pick the worst gap or keep those beyond a threshold. A row with
 * expliquee_le set stays out of both results.
 */
#include "marketeur/receptions/ecart_avec_la_sgp.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

Json ligne(Json sommierId, Json code, std::int64_t local, std::int64_t sgp, Json expliqueeLe = nullptr) {
  return {{"sommier_id", sommierId},
          {"code_sommier", code},
          {"solde_local_litres", local},
          {"solde_sgp_litres", sgp},
          {"expliquee_le", expliqueeLe}};
}

TEST(EcartAvecLaSgp, IsLocalMinusTheOperatorsAndCountsStrictlyBeyondTheThreshold) {
  EXPECT_EQ(ecartAvecLaSgp(30050, 30000), 50);
  EXPECT_EQ(ecartAvecLaSgp(0, 100), -100);
  EXPECT_FALSE(ecartDepasseLeSeuil(50, 50));
  EXPECT_FALSE(ecartDepasseLeSeuil(-50, 50));
  EXPECT_TRUE(ecartDepasseLeSeuil(51, 50));
  EXPECT_TRUE(ecartDepasseLeSeuil(-51, 50));
  EXPECT_FALSE(ecartDepasseLeSeuil(0, 0));
}

// Size is compared without the sign, yet the sign is kept: -300 beats +100, and +300 listed before
// -300 wins their tie.
TEST(PireEcartAvecLaSgp, KeepsTheLargestUnexplainedGapWithItsSignTheFirstOnATie) {
  struct Cas {
    const char* nom;
    Json lignes;
    std::optional<PireEcart> attendu;
  };
  const Cas cas[] = {
      {"no line", Json::array(), std::nullopt},
      {"every line explained", {ligne("s1", nullptr, 0, 500, "2026-11-08T10:00:00Z")}, std::nullopt},
      {"the largest, negative",
       {ligne("s1", "0412", 100, 0), ligne(nullptr, "0999", 0, 300)},
       PireEcart{std::nullopt, "0999", -300}},
      {"the first of a tie",
       {ligne("s1", nullptr, 300, 0), ligne("s2", nullptr, 0, 300)},
       PireEcart{"s1", std::nullopt, 300}},
      {"an explained line does not count",
       {ligne("s1", nullptr, 0, 900, "2026-11-08T10:00:00Z"), ligne("s2", nullptr, 10, 0)},
       PireEcart{"s2", std::nullopt, 10}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(pireEcartAvecLaSgp(c.lignes), c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

TEST(EcartsSgp, KeepTheUnexplainedGapsStrictlyBeyondTheSettingsThresholdZeroWithoutSettings) {
  // With a threshold of 50, -51 is kept and -50 is not. 0999 is 900 litres off but has no
  // sommier_id to serve as a key, so it is in neither map.
  const Json lignes = {ligne("s-51", nullptr, 1000, 1051), ligne("s-50", nullptr, 1000, 1050),
                       ligne("s-explique", nullptr, 6000, 1000, "2026-11-08T10:00:00Z"),
                       ligne(nullptr, "0999", 0, 900)};
  const Json reglages = {{"seuil_ecart_sgp_litres", 50}};
  using Ecarts = std::map<std::string, std::int64_t, std::less<>>;
  EXPECT_EQ(ecartsSgp(lignes, reglages), (Ecarts{{"s-51", -51}}));
  EXPECT_EQ(ecartsSgp(lignes, Json(nullptr)), (Ecarts{{"s-51", -51}, {"s-50", -50}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
