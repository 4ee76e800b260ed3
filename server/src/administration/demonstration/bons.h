// The demonstration company's purchase orders and delivery notes, each note taken along its path as the
// screens take it: built from its order with the day's prices, numbered and printed on the issuing desk,
// its paper steps ticked, loaded, delivered and its return slip received, or stopped on the way; the
// notes of the company's own transport make their trips on the haulier side, loaded, unloaded and
// handed back there. One order is cancelled, one has its remainder closed, two wait to be served.
#pragma once

#include <string>
#include <vector>

#include "administration/demonstration/approvisionnement.h"
#include "administration/demonstration/fiches.h"

namespace ambrelune::serveur::demonstration {

// The ids of the plan's orders and notes, in the plan's order.
struct Bons {
  std::vector<std::string> commandes;
  std::vector<std::string> bons;
};

Bons ecrireLesBons(Saisies& saisies, const Calendrier& calendrier, Fiches& fiches, const Approvisionnement& a);

}  // namespace ambrelune::serveur::demonstration
