// The reception list (the zone's index) over the supply files of dossiers_vus.h: its four figures, its
// tab counts, the visible files grouped by ship with every cell's text, and its foot.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `dossiers`: the `DossierVu` list in the list's order, or null (not ready: null). `onglet`: tous,
// en_cours, ouverts or clos (any other reads as tous).
Json listeDesReceptions(const Json& dossiers, std::string_view onglet, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
