// A first download of 100 000 delivery notes on a fresh database: the stream's bytes fed in 64 KiB
// reads, applied at the final checkpoint. Reports rows per second.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bons_de_bench.h"

namespace ambrelune::localdb::bench {
namespace {

constexpr std::int64_t NOMBRE_DE_LIGNES = 100'000;
constexpr std::size_t TAILLE_DE_LECTURE = 64 * 1024;

const std::string& fluxComplet() {
  static const std::string flux = [] {
    std::string texte;
    for (std::int64_t rang = 0; rang < NOMBRE_DE_LIGNES; ++rang) {
      Json ligne = bonDeLivraison(rang);
      ligne["recu_le"] = "2026-03-02 08:12:00+00";
      ligne["version"] = rang + 1;
      texte += Json{{"type", "ligne"}, {"table", "bons_livraison"}, {"id", idDuBon(rang)}, {"version", rang + 1},
                    {"ligne", std::move(ligne)}}
                   .dump() +
               "\n";
    }
    return texte + R"({"type":"point","position":"100000.0","dernierLotDecide":0})" + "\n";
  }();
  return flux;
}

void BM_PremiereDescente(benchmark::State& etat) {
  const std::string& flux = fluxComplet();
  for (auto _ : etat) {
    etat.PauseTiming();
    auto base = std::make_unique<Base>(fichierDeBench("descente"), &toutAccepter);
    base->commencerDescente();
    etat.ResumeTiming();
    std::int64_t appliquees = 0;
    for (std::size_t debut = 0; debut < flux.size(); debut += TAILLE_DE_LECTURE) {
      appliquees += base->recevoir(std::string_view(flux).substr(debut, TAILLE_DE_LECTURE), "2026-03-02T10:00:00.000Z").changements;
    }
    if (appliquees != NOMBRE_DE_LIGNES) etat.SkipWithError("download incomplete");
  }
  etat.counters["lignes_par_s"] = benchmark::Counter(static_cast<double>(NOMBRE_DE_LIGNES) * static_cast<double>(etat.iterations()),
                                                     benchmark::Counter::kIsRate);
  etat.counters["octets_du_flux"] = static_cast<double>(flux.size());
}
BENCHMARK(BM_PremiereDescente)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace ambrelune::localdb::bench
