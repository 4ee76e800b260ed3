// When the demonstration's activity happens: days counted back from the day it is set up, each with its
// working hours (until six in the evening), so that the company looks alive whatever day it is first run.
// Today's work, when the day is not over, is drawn into the hours already gone.
#pragma once

#include <string>

#include "horloge.h"

namespace ambrelune::serveur {

class Calendrier {
 public:
  explicit Calendrier(Instant maintenant) : maintenant_(maintenant) {}

  // The ISO instant `joursAvant` days back, at that time of its working day.
  std::string a(int joursAvant, int heure, int minute = 0) const;
  // The day (year-month-day) of that working day.
  std::string jour(int joursAvant) const;
  // The day `jours` days from today (negative: before), whatever the time.
  std::string jourDans(int jours) const;

 private:
  Instant maintenant_;
};

}  // namespace ambrelune::serveur
