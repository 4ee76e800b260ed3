// Months of the haulier's statements and lists: a month is "yyyy-mm" text. A day or month that cannot
// be read is a caller's mistake: std::invalid_argument.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::transport {

// "yyyy-mm" with a month from 01 to 12.
bool moisValide(std::string_view mois);
// The month of a day (its first ten characters): "2026-11-09" → "2026-11".
std::string moisDe(std::string_view jour);
// "2026-11" → "Novembre 2026".
std::string libelleMois(std::string_view mois);
// The last day of the day's month: "2026-02-09" → "2026-02-28".
std::string finDuMois(std::string_view jour);

}  // namespace ambrelune::transport
