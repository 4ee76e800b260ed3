// The history of the price structures' months as the reference data screen lists it: each month with
// its name and year and a line saying where it stands against the day (in force, to come, replaced).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "socle/json.h"

namespace ambrelune::marketeur {

struct MoisDeLHistorique {
  std::string mois;     // the effective date, year-month-day
  std::string titre;    // "Novembre 2026"
  std::string detail;   // "Publiée le 27/10/2026", "En vigueur le 01/12/2026", "Ancienne structure"…
  bool enVigueur;       // the month in force on the day
};

// One line per distinct `en_vigueur_le` of `structures`, most recent first. The month in force says its
// publication day ("Publiée le …"), else its first day ("Depuis le …"); a month after the day "En
// vigueur le …"; the month just before the one in force "Remplacée le …" (the publication day of the
// one in force, else its first day); any older one "Ancienne structure".
std::vector<MoisDeLHistorique> historiqueDesMois(const Json& structures, std::string_view jour);

}  // namespace ambrelune::marketeur
