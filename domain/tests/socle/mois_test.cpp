#include "socle/mois.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ambrelune::socle {
namespace {

TEST(DebutDuMois, GivesTheFirstDayOfTheMonthAndOfTheOneBefore) {
  EXPECT_EQ(debutDuMois("2026-11-09"), "2026-11-01");
  EXPECT_EQ(debutDuMoisPrecedent("2026-11-09"), "2026-10-01");
  EXPECT_EQ(debutDuMoisPrecedent("2026-01-15"), "2025-12-01");
  EXPECT_EQ(debutDuMoisPrecedent("2024-03-31"), "2024-02-01");
  EXPECT_THROW(debutDuMois("2026-02-30"), std::invalid_argument);
}

}  // namespace
}  // namespace ambrelune::socle
