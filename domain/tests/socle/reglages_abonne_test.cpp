#include "socle/reglages_abonne.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(DelaiDuVerrou, IsTheCompanysDelayWhenItIsOneOfTheFiveElseTen) {
  struct Cas {
    const char* nom;
    Json reglages;
    std::int64_t minutes;
  };
  const Cas cas[] = {
      {"five", {{"verrou_minutes", 5}}, 5},
      {"sixty", {{"verrou_minutes", 60}}, 60},
      {"thirty written as a real", {{"verrou_minutes", 30.0}}, 30},
      {"twenty is not a delay", {{"verrou_minutes", 20}}, 10},
      {"text", {{"verrou_minutes", "15"}}, 10},
      {"null", {{"verrou_minutes", nullptr}}, 10},
      {"no column", {{"abonne_id", "a"}}, 10},
      {"no row", Json(), 10},
  };
  for (const Cas& c : cas) EXPECT_EQ(delaiDuVerrou(c.reglages), c.minutes) << c.nom;
}

}  // namespace
}  // namespace ambrelune::socle
