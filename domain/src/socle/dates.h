// How days, hours and instants are written and read back. The business day is the UTC day; days are
// year-month-day text, instants ISO text (see instants.h). A date or instant that cannot be read is
// written as it was given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/phrases.h"

namespace ambrelune::socle {

inline constexpr std::string_view DATE_ILLISIBLE = "Écrivez la date comme 06/11/2026.";

std::string formaterDate(std::string_view jour);  // 2026-11-09 → 09/11/2026
// 09/11, or the full date when the current year is known and differs from the day's. Without
// `anneeDuJour` the year comes from the installed reader (annee_du_jour.h).
std::string formaterJourMois(std::string_view jour);
std::string formaterJourMois(std::string_view jour, std::optional<int> anneeDuJour);
// 09/11, never the year; the first ten characters of an instant or a day.
std::string formaterJourEtMois(std::string_view jour);
std::string formaterDateLongue(std::string_view jour);    // 2026-11-09 → Lundi 9 novembre 2026
std::string nomDuMois(std::string_view jour);             // "novembre"; "" when characters 6 and 7 are no month
std::string formaterHeure(std::string_view instant);      // 10 h 42 (U+00A0 on both sides of the h), UTC
std::string formaterDateHeure(std::string_view instant);  // 09/11/2026 · 10 h 42

// A typed date to yyyy-mm-dd, or null: "9/11/26", "9 11 2026", "9.11.2026", "09112026", "091126"; and
// "9/11" or "0911" in `anneeDuJour` when it is given. The day must exist in the calendar.
std::optional<std::string> dateDepuisTexte(std::string_view texte, std::optional<int> anneeDuJour = std::nullopt);

// How old the figures of an offline phone are: "Chiffres du 09/11 à 10 h 42", old after one day.
struct ChiffresDu {
  Phrase phrase;
  bool vieux;
};
ChiffresDu chiffresDu(std::string_view aJourLe, std::string_view maintenant);

// Days from `de` to `a` (negative when `a` comes first), each reduced to its first ten characters;
// null when either is no day.
std::optional<std::int64_t> joursEntre(std::string_view de, std::string_view a);
// "depuis aujourd'hui", "depuis 1 jour", "depuis 12 jours".
std::string depuisJours(std::int64_t jours);
// The day `jours` days after (before, when negative) the first ten characters of `jour`; null when
// that is no day or the result leaves years 0 to 9999.
std::optional<std::string> ajouterJours(std::string_view jour, std::int64_t jours);

}  // namespace ambrelune::socle
