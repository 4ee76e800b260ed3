// Reference data on its hot paths: a depot's grid of 300 destinations overlaid with 60 overrides, as the
// reference screen and every note form read it, natively and through the bridge; a year of structures
// overlaid the same way; and one typed tariff read.
#include <benchmark/benchmark.h>

#include <string>

#include "pont/appel.h"
#include "referentiels/destinations.h"
#include "referentiels/par_litre.h"
#include "referentiels/structures.h"

namespace {

using ambrelune::Json;
using namespace ambrelune::referentiels;

// Rows of one depot whose tariffs rise by 137, so no two are equal: with 300 rows they go from
// 20000 to 60963.
Json grille(int nombre) {
  Json destinations = Json::array();
  for (int i = 0; i < nombre; ++i) {
    destinations.push_back({{"id", "d" + std::to_string(i)},
                            {"depot_id", "sgp-conakry"},
                            {"nom", "Destination " + std::to_string(i)},
                            {"nom_grille", "DESTINATION"},
                            {"tarif", 20000 + 137 * i},
                            {"tarif_precedent", nullptr},
                            {"millesime", 2026},
                            {"ordre", i}});
  }
  return destinations;
}

// One override for every fifth destination.
Json surchargesDe(const Json& destinations) {
  Json surcharges = Json::array();
  for (std::size_t i = 0; i < destinations.size(); i += 5) {
    // Over 300 destinations this makes 60 overrides, at indexes 0, 5, 10 up to 295. Those at
    // multiples of 10 are inactive, so 30 are active and 30 are not, and the overlay meets both
    // cases.
    surcharges.push_back({{"id", "s" + std::to_string(i)},
                          {"abonne_id", "a1"},
                          {"destination_id", destinations[i]["id"]},
                          {"tarif", 30000},
                          {"nom", nullptr},
                          {"active", i % 10 == 0 ? 0 : 1},
                          {"cree_le", "2026-11-09"}});
  }
  return surcharges;
}

void SuperposerUneGrilleDeTroisCentsDestinations(benchmark::State& state) {
  const Json destinations = grille(300);
  const Json surcharges = surchargesDe(destinations);
  for (auto _ : state) benchmark::DoNotOptimize(destinationsEffectives(destinations, surcharges));
}
BENCHMARK(SuperposerUneGrilleDeTroisCentsDestinations);

void SuperposerUneGrilleParLePont(benchmark::State& state) {
  const Json destinations = grille(300);
  // Serialised once outside the loop: an iteration pays for parsing this text, the overlay and
  // writing the answer, but not for producing the arguments.
  const std::string arguments = Json::array({destinations, surchargesDe(destinations)}).dump();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ambrelune::pont::appelerEnTexte("destinationsEffectives", arguments));
  }
  // Counts only the text of the arguments, so the throughput shown leaves out the size of the
  // answer.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * arguments.size()));
}
BENCHMARK(SuperposerUneGrilleParLePont);

void SuperposerUneAnneeDeStructures(benchmark::State& state) {
  Json structures = Json::array();
  Json surcharges = Json::array();
  for (int i = 0; i < 24; ++i) {
    Json structure = {{"id", "st" + std::to_string(i)}, {"regime_id", "ttc-reseau"}, {"en_vigueur_le", "2026-11-01"}};
    // Fills every amount named in MONTANTS_DE_STRUCTURE, so a name added to that list is covered
    // here without a change.
    for (const std::string_view montant : MONTANTS_DE_STRUCTURE) structure[std::string(montant)] = 100000 + i;
    // The array receives a copy, which leaves structure usable for its id just below.
    structures.push_back(structure);
    // One structure in two gets an override, of marge_detail alone: 12 for the 24 structures.
    if (i % 2 == 0) surcharges.push_back({{"structure_id", structure["id"]}, {"marge_detail", 26000}});
  }
  for (auto _ : state) benchmark::DoNotOptimize(structuresEffectives(structures, surcharges));
}
BENCHMARK(SuperposerUneAnneeDeStructures);

void LireUnTarifSaisi(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parLitreDepuisTexte("10\u00A0450,50"));
}
BENCHMARK(LireUnTarifSaisi);

}  // namespace
