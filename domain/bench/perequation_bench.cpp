// What the equalisation screen costs on a year of notes, a busy marketer's (20 000) and a real company's
// (100 000): the money of each note, then the ledger of twelve columns with the year.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "marketeur/argent/argent_du_bon.h"
#include "marketeur/argent/perequation.h"

using namespace ambrelune;

// Turns an index from 0 upwards into a day of 2026. Days stop at 28 so that the date exists in
// every month, and both parts are padded to two digits. Index 13 gives month 2 and day 14,
// "2026-02-14". Successive indexes change month each time, so the dates are not in order, and they
// repeat after 84.
static std::string jourDeLAnnee(std::int64_t i) {
  const std::int64_t mois = i % 12 + 1;
  const std::int64_t jour = i % 28 + 1;
  return "2026-" + std::string(mois < 10 ? "0" : "") + std::to_string(mois) + "-" + (jour < 10 ? "0" : "") +
         std::to_string(jour);
}

// N notes spread over the year.
static Json bonsDeLAnnee(std::int64_t nombre) {
  Json bons = Json::array();
  for (std::int64_t i = 0; i < nombre; ++i) {
    // The tariff runs from 60000 to 149999 and starts again at index 90000, so it stays above the
    // fixed perequation of 55000 by at least 5000.
    bons.push_back({{"date_bon", jourDeLAnnee(i)},
                    {"quantite_litres", 40000},
                    {"prix_vente", 1170000},
                    {"tarif_destination", 60000 + i % 90000},
                    {"perequation", 55000}});
  }
  return bons;
}

static void OperationDuBonSurUneAnnee(benchmark::State& state) {
  const Json bons = bonsDeLAnnee(state.range(0));
  for (auto _ : state) {
    // One iteration covers all the notes, so the time reported is for the whole year, not for one
    // note.
    for (const Json& bon : bons) benchmark::DoNotOptimize(marketeur::operationDuBon(bon, 1114500));
  }
}
BENCHMARK(OperationDuBonSurUneAnnee)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void CumulDeLaPerequationSurUneAnnee(benchmark::State& state) {
  const Json bons = bonsDeLAnnee(state.range(0));
  std::vector<marketeur::OperationDatee> operations;
  for (const Json& bon : bons) {
    // Computed before the timed loop, which then measures the accumulation alone.
    operations.push_back({bon["date_bon"].get<std::string>(), marketeur::operationDuBon(bon, 1114500)});
  }
  std::vector<marketeur::PaiementDeLEtat> paiements;
  // A step of 13 moves on one month each time, so the 24 payments fall twice in each month, from
  // "2026-01-01" to "2026-12-20".
  for (int i = 0; i < 24; ++i) paiements.push_back({jourDeLAnnee(i * 13), 1000000, std::nullopt, "recu", false});
  std::vector<std::string> mois;
  for (int m = 12; m >= 1; --m) mois.push_back("2026-" + std::string(m < 10 ? "0" : "") + std::to_string(m));
  for (auto _ : state) {
    benchmark::DoNotOptimize(marketeur::cumulDeLaPerequation(operations, paiements, mois, "2026"));
  }
}
BENCHMARK(CumulDeLaPerequationSurUneAnnee)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
