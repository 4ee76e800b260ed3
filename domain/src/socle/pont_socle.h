// The foundation's exports over the bridge, one list per concern; groupeSocle() combines them.
#pragma once

#include "pont/registre.h"

namespace ambrelune::pont {

Groupe exportsDesVersions();
Groupe exportsDeLArgent();      // results and money
Groupe exportsDesFormats();     // figures, dates, hours, phones, names, sentences, words, state names
Groupe exportsDesPeriodes();
Groupe exportsDeLaRecherche();  // search and French order
Groupe exportsDuJournal();      // the gesture journal and alert reminders

}  // namespace ambrelune::pont
