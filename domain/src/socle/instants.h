// Instants: ISO-8601 text in UTC ("2026-11-09T10:52:00Z"); the server may write them
// "2026-11-09 10:52:00+00". One reader serves every use: two instants compare by the moment they
// denote, and an instant's business day is its UTC day. Days and instants stay distinct.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelune::socle {

inline constexpr std::int64_t MILLISECONDES_PAR_JOUR = 86'400'000;

// Trimmed; the first blank made "T"; ":00" after a final sign and two digits; "Z" added when it then
// ends neither with "Z" nor with a sign, two digits, a colon and two digits. Meant for instants, not
// for days.
std::string normaliserInstant(std::string_view instant);

// Milliseconds since 1970-01-01T00:00:00Z of the normalised instant, or null when it does not read as
// yyyy-mm-ddThh:mm[:ss[.fraction]] followed by "Z" or an offset ±hh:mm.
std::optional<std::int64_t> lireInstant(std::string_view instant);

// The UTC day of the instant; an unreadable instant keeps its first ten characters.
std::string jourDeLInstant(std::string_view instant);
// The business day of a date: a text of ten characters or fewer is taken as it is, a longer one is an
// instant reduced to its UTC day.
std::string jourDe(std::string_view date);

}  // namespace ambrelune::socle
