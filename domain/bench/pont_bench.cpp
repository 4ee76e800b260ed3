// The cost of one bridge call (parse the arguments, find the function, answer in JSON text): what every
// synchronous call from a screen pays.
#include <benchmark/benchmark.h>

#include "pont/appel.h"

static void UnAppelParLePont(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ambrelune::pont::appelerEnTexte("comparerLesVersions", R"(["0.1.1","0.1.0"])"));
  }
}
BENCHMARK(UnAppelParLePont);
