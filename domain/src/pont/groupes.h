// The export groups, one per module; each is defined beside its module (socle/pont_socle.cpp, …).
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe groupeSocle();
Groupe groupeCatalogue();
Groupe groupeDroits();
Groupe groupeReferentiels();
Groupe groupeMarketeur();
Groupe groupeImpression();

// The haulier.
Groupe groupeTransport();

}  // namespace ambrelune::pont
