// The marketer's exports over the bridge, one list per concern besides the main one; groupeMarketeur()
// combines them.
#pragma once

#include <cstddef>
#include <vector>

#include "pont/registre.h"
#include "socle/ecriture.h"

namespace ambrelune::pont {

Groupe exportsDesSituations();  // the management situations
Groupe exportsDesChargesEtReglements();  // charges and client settlements

// The write context at `rang`; another value is a caller's mistake.
socle::ContexteEcriture contexteDe(const Json& arguments, std::size_t rang);
Json lotEnJson(const std::vector<socle::Ecriture>& lot);

}  // namespace ambrelune::pont
