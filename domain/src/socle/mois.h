// The months of the business day: where the current month and the one before it begin, for the figures
// that run over "this month" or "these two months". Days are year-month-day text.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::socle {

// 2026-11-09 → 2026-11-01. A text that reads as no day: std::invalid_argument.
std::string debutDuMois(std::string_view jour);
// 2026-11-09 → 2026-10-01; 2026-01-15 → 2025-12-01.
std::string debutDuMoisPrecedent(std::string_view jour);

}  // namespace ambrelune::socle
