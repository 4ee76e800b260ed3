// The demonstration company as a haulier for another marketer: that marketer with its stations, the
// paper notes typed as trips on the company's own trucks, two of them invoiced; and a salaried driver's
// pay statement settled for the month before, the other drivers' statements left to settle.
#pragma once

#include "administration/demonstration/bons.h"

namespace ambrelune::serveur::demonstration {

void ecrireLeTransport(Saisies& saisies, const Calendrier& calendrier, Fiches& fiches, const Bons& bons);

}  // namespace ambrelune::serveur::demonstration
