// Writing one typical lot (a new delivery note, replayed by the product's rules, its order, sommier and
// carrier present) and re-running a
// 50-row page of the note list, on a database of 100 000 notes. `ecrire` reports its p50 and p95 per
// lot in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bons_de_bench.h"

namespace ambrelune::localdb::bench {
namespace {

constexpr std::int64_t NOMBRE_DE_BONS = 100'000;
constexpr std::int64_t LOTS_ECRITS = 500;

Base& baseDeCentMilleBons() {
  static const std::unique_ptr<Base> base = baseAvecDesBons("cent-mille", NOMBRE_DE_BONS, LOTS_ECRITS);
  return *base;
}

double centile(std::vector<double> durees, double part) {
  std::sort(durees.begin(), durees.end());
  return durees[static_cast<std::size_t>(part * static_cast<double>(durees.size() - 1))];
}

void BM_EcrireUnLotTypique(benchmark::State& etat) {
  Base& base = baseDeCentMilleBons();
  const socle::ContexteEcriture contexte = contexteDuBureau();
  std::int64_t rang = 2 * NOMBRE_DE_BONS;
  std::vector<double> durees;
  for (auto _ : etat) {
    const std::vector<socle::Ecriture> lot{{"bons_livraison", "PUT", idDuBon(rang), bonDeLivraison(rang)}};
    ++rang;
    const auto debut = std::chrono::steady_clock::now();
    const auto resultat = base.ecrire(lot, contexte);
    durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    if (!resultat.lot) etat.SkipWithError("lot refused");
  }
  etat.counters["p50_us"] = centile(durees, 0.50);
  etat.counters["p95_us"] = centile(durees, 0.95);
  while (auto lot = base.prochainLot()) base.terminerLot(lot->lot);
}
BENCHMARK(BM_EcrireUnLotTypique)->Unit(benchmark::kMicrosecond)->Iterations(LOTS_ECRITS);

void BM_PageDeCinquanteBons(benchmark::State& etat) {
  Base& base = baseDeCentMilleBons();
  const std::string sql =
      "SELECT * FROM bons_livraison WHERE annee = ? AND annule_le IS NULL ORDER BY annee DESC, numero DESC "
      "LIMIT 50 OFFSET ?";
  std::int64_t page = 0;
  for (auto _ : etat) {
    const Json lignes = base.lire(sql, {2026, 50 * (page++ % 20)});
    benchmark::DoNotOptimize(lignes.size());
  }
}
BENCHMARK(BM_PageDeCinquanteBons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ambrelune::localdb::bench
