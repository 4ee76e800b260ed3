// How the benchmarks over the company measure a computation: each runs at the full size (diviseur 1),
// some also at half (2) to show how its time grows, three repetitions of which the median is the figure;
// and the most memory the computation held above what existed before it, as the counter `pic`.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::banc {

// For ->Apply: the benchmark at the full size; or at the full size and at half.
void pleineTaille(benchmark::internal::Benchmark* b);
void pleineEtDemiTaille(benchmark::internal::Benchmark* b);

// The diviseur of the running benchmark's company.
inline int diviseurDe(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Times `calcul` over the state's iterations, then runs it once more to note its peak memory.
void mesurer(benchmark::State& state, const std::function<void()>& calcul);
// The same for one call of the bridge's registry, its arguments already read.
void mesurerLAppel(benchmark::State& state, std::string_view nom, const Json& arguments);

// The most bytes held at once while `calcul` runs, above what was held before it.
std::int64_t picMemoire(const std::function<void()>& calcul);

// The rows with those columns only, in that order (null when a row lacks one), as the page's facade
// sends them across the bridge.
Json colonnes(const Json& lignes, std::initializer_list<std::string_view> noms);
Json colonnesDe(const Json& ligne, std::initializer_list<std::string_view> noms);

// The rows ordered as a read's ORDER BY would give them: by the columns in turn, each ascending or not.
struct Cle {
  std::string_view colonne;
  bool croissant = true;
};
Json triees(const Json& lignes, std::initializer_list<Cle> cles);

}  // namespace ambrelune::banc
