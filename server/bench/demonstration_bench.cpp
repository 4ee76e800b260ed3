// What `make demo` spends on a fresh folder apart from the two password hashes: the national tables, the
// company and its months of activity, every lot replayed through the rules, on a temporary folder (in
// memory, /dev/shm, where the system offers it).
#include <benchmark/benchmark.h>

#include "administration/demo.h"
#include "societe_de_test.h"

using namespace ambrelune::serveur;

static void DemonstrationSurUnDossierNeuf(benchmark::State& state) {
  HorlogeReglable horloge;
  for (auto _ : state) {
    DossierTemporaire dossier;
    Annuaire annuaire(dossier.chemin());
    benchmark::DoNotOptimize(preparerLaDemonstration(annuaire, motsDePasseDesTests(), horloge.maintenant()));
  }
}
BENCHMARK(DemonstrationSurUnDossierNeuf)->Unit(benchmark::kMillisecond);
