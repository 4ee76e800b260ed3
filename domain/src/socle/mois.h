// The months of the business day and how money screens name them: where the current month and the one
// before it begin, a day's month, a month's name with or without its year, after "de", and a period of
// several months. Days are year-month-day text, months year-month text ("2026-11").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelune::socle {

// 2026-11-09 → 2026-11-01. A text that reads as no day: std::invalid_argument.
std::string debutDuMois(std::string_view jour);
// 2026-11-09 → 2026-10-01; 2026-01-15 → 2025-12-01.
std::string debutDuMoisPrecedent(std::string_view jour);

// 2026-11-09 → 2026-11.
std::string moisDuJour(std::string_view jour);
// 2026-11 → "Novembre".
std::string nomDuMoisCapitale(std::string_view mois);
// 2026-11 → "Novembre 2026".
std::string moisAvecAnnee(std::string_view mois);
// "d'octobre", "de novembre": "d'" before a month name beginning with a vowel, h, é, è, ê, î or ô.
std::string deLeMois(std::string_view mois);
// 2026-01 → 2025-12. A text that reads as no month: std::invalid_argument.
std::string moisPrecedent(std::string_view mois);
// Calendar months from the first day's month to the second's, by their year and month only (negative
// when the second comes first); days or instants. Nothing when one does not read as a day.
std::optional<int> moisEntre(std::string_view de, std::string_view a);
// Each month once, most recent first.
std::vector<std::string> moisDecroissants(std::vector<std::string> mois);
// "Octobre et novembre 2026", "Août à novembre 2026", "Décembre 2025 et janvier 2026"; one month
// with its year; none: "".
std::string libellePeriode(std::vector<std::string> mois);

}  // namespace ambrelune::socle
