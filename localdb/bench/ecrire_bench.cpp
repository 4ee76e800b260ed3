// Writing one typical lot (a new delivery note, replayed by the product's rules, its order, sommier and
// carrier present), re-running a 50-row page of the note list and reading every note into rows, on a
// database of 100 000 notes.
// `ecrire` reports its p50 and p95 per lot in microseconds, beside its floor measured in the same run,
// turn about: a one-row transaction on a file opened as the engine opens its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bons_de_bench.h"
#include "localdb/connexion.h"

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
  Connexion plancher(fichierDeBench("plancher"));
  plancher.executer("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)");
  const auto microsecondesDepuis = [](std::chrono::steady_clock::time_point debut) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
  };
  std::vector<double> durees;
  std::vector<double> dureesDuPlancher;
  for (auto _ : etat) {
    const std::vector<socle::Ecriture> lot{{"bons_livraison", "PUT", idDuBon(rang), bonDeLivraison(rang)}};
    ++rang;
    auto debut = std::chrono::steady_clock::now();
    const auto resultat = base.ecrire(lot, contexte);
    durees.push_back(microsecondesDepuis(debut));
    if (!resultat.lot) etat.SkipWithError("lot refused");
    debut = std::chrono::steady_clock::now();
    Transaction transaction(plancher);
    plancher.enCache("INSERT INTO t (v) VALUES (?)").lier(1, "une ligne").executer();
    transaction.valider();
    dureesDuPlancher.push_back(microsecondesDepuis(debut));
  }
  etat.counters["p50_us"] = centile(durees, 0.50);
  etat.counters["p95_us"] = centile(durees, 0.95);
  etat.counters["plancher_p50_us"] = centile(dureesDuPlancher, 0.50);
  etat.counters["p50_sur_plancher"] = centile(durees, 0.50) / centile(dureesDuPlancher, 0.50);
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

// What a computation over every note starts from: the whole table read into rows.
void BM_TousLesBonsEnLignes(benchmark::State& etat) {
  Base& base = baseDeCentMilleBons();
  for (auto _ : etat) {
    const Json lignes = base.lire("SELECT * FROM bons_livraison", {});
    benchmark::DoNotOptimize(lignes.size());
  }
}
BENCHMARK(BM_TousLesBonsEnLignes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ambrelune::localdb::bench
