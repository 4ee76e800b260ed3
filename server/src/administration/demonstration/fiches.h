// The demonstration company's records, entered in its first days: the settings of both modules, the
// people who bring business, the clients with their stations, the carriers with their trucks and
// drivers, the truck papers, and the haulier's travel allowances with their fuel-voucher stations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "administration/demonstration/calendrier.h"
#include "administration/demonstration/saisies.h"

namespace ambrelune::serveur::demonstration {

// The ids of what was entered, in the order of the plan's tables.
struct Fiches {
  std::vector<std::string> apporteurs;
  std::vector<std::string> clients;
  std::vector<std::string> stations;
  std::array<std::string, 3> transporteurs;  // PROPRE, BASSE_COTE, FOUTA
  std::vector<std::string> camions;          // by vehicle
  std::vector<std::string> chauffeurs;
  std::string marketeurPropre;               // the haulier side's record of the company itself
  std::vector<std::int64_t> compteurs;       // each truck's meter as last read
};

// The first day of the company's activity, counted back from today.
inline constexpr int PREMIER_JOUR = 84;

Fiches ecrireLesFiches(Saisies& saisies, const Calendrier& calendrier);

}  // namespace ambrelune::serveur::demonstration
