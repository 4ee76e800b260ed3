// A first download of 100 000 delivery notes on a fresh database: the stream's bytes fed in 64 KiB
// reads, applied at its steps and final checkpoint. Reports rows per second, and the memory the changes hold
// while they wait for that checkpoint.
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
  // Everything but the checkpoint, the last line: what the changes waiting since the last step hold.
  const std::string_view sansLePoint(flux.data(), flux.rfind('\n', flux.size() - 2) + 1);
  auto base = std::make_unique<Base>(fichierDeBench("descente"));
  const auto avant = mallinfo2().uordblks;
  recevoirParMorceaux(*base, sansLePoint);
  etat.counters["tenu_avant_le_point"] = benchmark::Counter(static_cast<double>(mallinfo2().uordblks - avant),
                                                            benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_PremiereDescente)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace ambrelune::localdb::bench
