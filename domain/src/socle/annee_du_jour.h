// The current year, for the formats that write it only when it differs (formaterJourMois). The domain
// reads no clock: the page installs a reader that gives the year of its application clock at each
// use; until one is installed the year is unknown. Code on the server passes the year explicitly.
#pragma once

#include <functional>
#include <optional>

namespace ambrelune::socle {

using LecteurDAnnee = std::function<std::optional<int>()>;

// Installs `lire` (an empty function: none, the year is unknown).
void poserLAnneeDuJour(LecteurDAnnee lire);
// What the installed reader answers now; null while unknown.
std::optional<int> anneeDuJour();

// The reader that asks the page hosting the WebAssembly module, at each use, for its current year (the
// function the page keeps as `anneeDuJour` on the module); natively there is no page: always null.
std::optional<int> anneeDeLaPage();

}  // namespace ambrelune::socle
