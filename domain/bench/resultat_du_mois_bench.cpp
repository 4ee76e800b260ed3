// What the monthly result costs over a year of a busy marketer: 20 000 notes and their charges (a
// typed charge on one note in ten, rent and salaries each month), by month and by operation.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/argent/resultat_du_mois.h"

using namespace ambrelune;

namespace {

std::string deuxChiffres(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct Annee {
  Json bons = Json::array();
  Json charges = Json::array();
};

Annee uneAnnee(std::int64_t nombre) {
  Annee a;
  for (std::int64_t i = 0; i < nombre; ++i) {
    const std::string id = "b" + std::to_string(i);
    const std::int64_t mois = 1 + i * 12 / nombre;
    const std::string jour = "2026-" + deuxChiffres(mois) + "-" + deuxChiffres(1 + i % 28);
    a.bons.push_back({{"bon", {{"id", id}}}, {"jour", jour}, {"numero", i + 1},
                      {"operation", {{"litres", 30000}, {"resultat", 1500000 + i % 1000}}}});
    if (i % 10 == 0) {
      a.charges.push_back({{"montant", 250000}, {"rattachement", "livraison"}, {"bon_livraison_id", id},
                           {"moisDeLaCharge", jour.substr(0, 7)}, {"annule_le", nullptr}});
    }
  }
  for (std::int64_t mois = 1; mois <= 12; ++mois) {
    for (const char* libelle : {"Loyer", "Salaires"}) {
      a.charges.push_back({{"montant", 3000000}, {"libelle", libelle}, {"rattachement", "mois"},
                           {"moisDeLaCharge", "2026-" + deuxChiffres(mois)}, {"annule_le", nullptr}});
    }
  }
  return a;
}

}  // namespace

static void ResultatParMois(benchmark::State& state) {
  const Annee a = uneAnnee(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::resultatParMois(a.bons, a.charges, {"2026-12"}));
}
BENCHMARK(ResultatParMois)->Arg(20000)->Unit(benchmark::kMillisecond);

static void ResultatsDesOperations(benchmark::State& state) {
  const Annee a = uneAnnee(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::resultatsDesOperations(a.bons, a.charges));
}
BENCHMARK(ResultatsDesOperations)->Arg(20000)->Unit(benchmark::kMillisecond);
