/*
 * Turns an instant into fixed-width UTC text, which sorts in time order for four-digit years, or
 * into a count of milliseconds.
 */
#include "horloge.h"

#include <cstdio>

namespace ambrelune::serveur {

std::string enTexteIso(Instant instant) {
  using namespace std::chrono;
  // Floor, not truncation, keeps the time of day positive before 1970: one millisecond before it
  // gives 1969-12-31T23:59:59.999Z.
  const auto ms = floor<milliseconds>(instant);
  const auto jour = floor<days>(ms);
  const year_month_day date{jour};
  const hh_mm_ss heure{ms - jour};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(heure.hours().count()), static_cast<int>(heure.minutes().count()),
                static_cast<int>(heure.seconds().count()), static_cast<int>(heure.subseconds().count()));
  return texte;
}

std::int64_t enMillisecondes(Instant instant) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

}  // namespace ambrelune::serveur
