// What each of the haulier's whole-table reads costs the domain over the company of a real size (see
// compagnie.h), one call of the bridge's registry with the arguments the page sends, already read: the
// trucks with their papers, every trip as the screens see it, every invoice with its trips, the alerts of
// the day and the profitability of every trip. The heaviest also at half the size, to show how they grow.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

void lecture(benchmark::State& state, std::string_view nom) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, nom, banc::argumentsDe(nom, l));
}

}  // namespace

BENCHMARK_CAPTURE(lecture, camionsVus, "camionsVus")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, voyagesVus, "voyagesVus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, facturesVues, "facturesVues")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, alertesTransport, "alertesTransport")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, lignesDeRentabilite, "lignesDeRentabilite")->Apply(banc::pleineEtDemiTaille);
