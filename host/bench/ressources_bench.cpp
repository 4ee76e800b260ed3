// Serving the embedded page: every request finds its file and decompresses it in full.
#include <benchmark/benchmark.h>

#include "ressources.h"

namespace ambrelune::hote {
namespace {

// The address lookup is timed along with the decompression, and one iteration covers the whole
// table, so the time shown is for all the files together.
void BM_ServirChaqueFichierDeLaPage(benchmark::State& etat) {
  const TableDesRessources& table = ressourcesEmbarquees();
  std::size_t octets = 0;
  for (auto _ : etat) {
    for (const Ressource& r : table.toutes()) {
      auto contenu = decompresser(*table.servir(r.chemin));
      // Sums decompressed sizes over all iterations, so the bytes per second describe the output,
      // not the compressed input.
      octets += contenu->size();
      benchmark::DoNotOptimize(contenu);
    }
  }
  etat.SetBytesProcessed(static_cast<std::int64_t>(octets));
  etat.counters["fichiers"] = static_cast<double>(table.toutes().size());
}
BENCHMARK(BM_ServirChaqueFichierDeLaPage)->Unit(benchmark::kMillisecond);

// Times the lookup alone, with nothing decompressed, for an address without a file extension.
void BM_TrouverUneAdresseDuRouteur(benchmark::State& etat) {
  const TableDesRessources& table = ressourcesEmbarquees();
  for (auto _ : etat) benchmark::DoNotOptimize(table.servir("/marketeur/bons-de-livraison"));
}
BENCHMARK(BM_TrouverUneAdresseDuRouteur);

}  // namespace
}  // namespace ambrelune::hote
