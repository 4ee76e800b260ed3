// A first download of 100 000 delivery notes on a fresh database: the stream's bytes fed in 64 KiB
// reads, its changes written as they come and committed at the final checkpoint. Reports rows per
// second, the memory held before that checkpoint, and what the same changes hold when they come to a
// device whose first download is done (they wait in memory for their checkpoint).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bons_de_bench.h"

namespace ambrelune::localdb::bench {
namespace {

constexpr std::int64_t NOMBRE_DE_LIGNES = 100'000;

void BM_PremiereDescente(benchmark::State& etat) {
  static const std::string flux = fluxDeBons(NOMBRE_DE_LIGNES);
  for (auto _ : etat) {
    etat.PauseTiming();
    auto base = std::make_unique<Base>(fichierDeBench("descente"));
    etat.ResumeTiming();
    if (recevoirParMorceaux(*base, flux) != NOMBRE_DE_LIGNES) etat.SkipWithError("download incomplete");
  }
  etat.counters["lignes_par_s"] = benchmark::Counter(
      static_cast<double>(NOMBRE_DE_LIGNES) * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
  etat.counters["octets_du_flux"] = static_cast<double>(flux.size());
  // Everything but the checkpoint, the last line.
  const std::string_view sansLePoint(flux.data(), flux.rfind('\n', flux.size() - 2) + 1);
  const auto tenu = [&](Base& base) {
    const auto avant = mallinfo2().uordblks;
    recevoirParMorceaux(base, sansLePoint);
    return benchmark::Counter(static_cast<double>(mallinfo2().uordblks - avant), benchmark::Counter::kDefaults,
                              benchmark::Counter::kIs1024);
  };
  etat.counters["tenu_avant_le_point"] = tenu(*std::make_unique<Base>(fichierDeBench("descente")));
  auto suivante = std::make_unique<Base>(fichierDeBench("descente"));
  recevoirParMorceaux(*suivante, fluxDeBons(0));
  etat.counters["tenu_par_une_descente_suivante"] = tenu(*suivante);
}
BENCHMARK(BM_PremiereDescente)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace ambrelune::localdb::bench
