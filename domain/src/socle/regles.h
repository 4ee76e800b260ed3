// The registry of table rules, the same object on the device and on the server: the foundation's rules,
// then the marketer's, then the haulier's. A table that gets a rule from two registries runs both, the
// earlier first (`enSuite`); a rule is never overwritten. A table without a rule passes with the common
// checks of `rejouer` alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "socle/regle_table.h"

namespace ambrelune::socle {

using Regles = std::map<std::string, RegleTable, std::less<>>;

// The first rule; its refusal is the answer; otherwise the second with the same arguments; its refusal
// is the answer; otherwise the alerts of both, the first's first. Replacement columns: the second's when
// it gives some, else the first's.
RegleTable enSuite(RegleTable premiere, RegleTable seconde);

// Each registry in order, each of its tables: a table that already has a rule gets `enSuite` of both.
Regles composerRegles(const std::vector<Regles>& registres);

// The foundation's rules: `envois_refuses`, the company's overrides of reference data
// (`destinations_abonne`, `structures_prix_abonne`), `reglages_abonne`, `profils`, `rappels_alertes`.
Regles reglesDuSocle();

// Every table rule of the product, built once on first use.
const Regles& REGLES();

}  // namespace ambrelune::socle
