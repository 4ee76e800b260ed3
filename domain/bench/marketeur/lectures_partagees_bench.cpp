// What each of the marketer's shared reads costs the domain over the company of a real size (see
// compagnie.h), one call of the bridge's registry with the arguments the page sends, already read: the
// notes' full numbers and order, the orders' states, the sommiers' balances, the supply files awaiting
// theirs, the depot operator's gaps, the client invoices with their notes, the note → invoice map, the
// withheld counter-fills, every client as the screens see it, the stations' most frequent destinations,
// the alerts of the day and the menu's counters. The heaviest also at half the size, to show how they grow.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

void lecture(benchmark::State& state, std::string_view nom) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  banc::mesurerLAppel(state, nom, banc::argumentsDe(nom, l));
}

}  // namespace

BENCHMARK_CAPTURE(lecture, bonsVus, "bonsVus")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, commandesVues, "commandesVues")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, sommiersVus, "sommiersVus")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, dossiersEnAttente, "dossiersEnAttente")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, ecartsSgp, "ecartsSgp")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesDuClientEntree, "facturesDuClientEntree")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, facturesDesBons, "facturesDesBons")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, contrePleinsRetenus, "contrePleinsRetenus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, clientsVus, "clientsVus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, pourLEcheance, "pourLEcheance")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, destinationsFrequentes, "destinationsFrequentes")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, alertesMarketeur, "alertesMarketeur")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, commandesAServir, "commandesAServir")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, bonsAFaireAvancer, "bonsAFaireAvancer")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesAControler, "facturesAControler")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesEnRetard, "facturesEnRetard")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, sommiersEnAlerte, "sommiersEnAlerte")->Apply(banc::pleineTaille);
