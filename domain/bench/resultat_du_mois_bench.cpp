// What the monthly result costs over a year of a busy marketer: 20 000 notes and their charges (a
// typed charge on one note in ten, rent and salaries each month), by month and by operation; and by
// month over a year at a real company's size, 100 000 notes and 5 000 charges.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/argent/ecran_du_resultat.h"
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
    // One note in ten at 20 000 notes, one in twenty at 100 000: 5 000 charges on deliveries.
    if (i % (nombre >= 100000 ? 20 : 10) == 0) {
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
BENCHMARK(ResultatParMois)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void ResultatsDesOperations(benchmark::State& state) {
  const Annee a = uneAnnee(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::resultatsDesOperations(a.bons, a.charges));
}
BENCHMARK(ResultatsDesOperations)->Arg(20000)->Unit(benchmark::kMillisecond);

// The notes that count, as bonsChiffres gives them to the result screen.
Json bonsChiffres(const Annee& a) {
  Json bons = Json::array();
  for (const Json& b : a.bons) {
    bons.push_back({{"id", b["bon"]["id"]}, {"numeroComplet", "KVR/26/" + std::to_string(b["numero"].get<std::int64_t>())},
                    {"numero", b["numero"]}, {"jour", b["jour"]}, {"client_nom", "Station de Kaloum"},
                    {"station_nom", nullptr}, {"destination_nom", "Kindia"}, {"produit_id", "essence"},
                    {"operation", {{"litres", 30000}, {"vente", 360000000}, {"achat", 324000000}, {"perequation", 300000},
                                   {"resultat", 1500000}, {"bonneZone", true}}}});
  }
  return bons;
}

// The result screen's months and figures, computed once whatever the user chooses.
static void MoisDuResultat(benchmark::State& state) {
  const Annee a = uneAnnee(state.range(0));
  const Json bons = bonsChiffres(a);
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::moisDuResultat(bons, a.charges, Json::array(), "2026-12-20", 10, Json::array()));
}
BENCHMARK(MoisDuResultat)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first page of the operations of the last three months (a quarter of the year's notes), which a
// keystroke in the screen's search computes again.
static void OperationsDuResultat(benchmark::State& state) {
  const Annee a = uneAnnee(state.range(0));
  const Json bons = bonsChiffres(a);
  const marketeur::ChoixDuResultat choix{socle::periodeDesTroisDerniersMois("2026-12-20"), "", false};
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::operationsDuResultat(bons, a.charges, Json::array(), choix, 1, Json::array(), "2026-12-20"));
}
BENCHMARK(OperationsDuResultat)->Arg(100000)->Unit(benchmark::kMillisecond);
