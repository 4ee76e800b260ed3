// The foundation's hot paths: what a list pays per row (a figure, a search text) and per list (a
// search over 1,000 rows, a sort of 1,000 names in French order).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "socle/formats.h"
#include "socle/ordre_francais.h"
#include "socle/recherche.h"

namespace {

using namespace ambrelune::socle;

std::vector<std::string> milleNoms() {
  const char* debuts[] = {"Station de ", "Société ", "Établissements ", "Œuvre ", "Kaloum ", "N'Zérékoré "};
  const char* fins[] = {"Coyah", "Kindia Carrefour", "Boké", "Matoto Marché", "Dixinn", "Labé"};
  std::vector<std::string> noms;
  // The beginning changes at every step and the ending every six, so the 36 pairs come back in
  // turn and only the number keeps names distinct: 43 gives "Société Kindia Carrefour 43".
  for (int i = 0; i < 1000; ++i)
    noms.push_back(std::string(debuts[i % 6]) + fins[(i / 6) % 6] + " " + std::to_string(i));
  return noms;
}

void FormaterUnMontantEnFrancs(benchmark::State& state) {
  // Above the 32-bit signed limit, so the type must stay 64-bit; the increment gives each
  // iteration a new amount.
  std::int64_t francs = 2977590123;
  for (auto _ : state) benchmark::DoNotOptimize(formaterFrancs(francs++));
}
BENCHMARK(FormaterUnMontantEnFrancs);

void NormaliserUnTexteAccentue(benchmark::State& state) {
  const std::string texte = "Établissements N'Zérékoré — Station de Coyah Carrefour, 655 10 20 30";
  for (auto _ : state) benchmark::DoNotOptimize(normaliserPourRecherche(texte));
  // The size counts bytes, not characters: in UTF-8 each accented letter here weighs two.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texte.size()));
}
BENCHMARK(NormaliserUnTexteAccentue);

void NormaliserUnTexteAscii(benchmark::State& state) {
  // The two texts differ in length, so compare them by bytes per second, not by time per
  // iteration.
  const std::string texte = "KVR/26/037 Station de Coyah Carrefour, RC 4521 AE, 655 10 20 30";
  for (auto _ : state) benchmark::DoNotOptimize(normaliserPourRecherche(texte));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texte.size()));
}
BENCHMARK(NormaliserUnTexteAscii);

void ChercherDansMilleLignes(benchmark::State& state) {
  const std::vector<std::string> noms = milleNoms();
  for (auto _ : state) {
    // Both words, accents aside, occur in one name in 36, first "N'Zérékoré Boké 17"; the lambda
    // returns a copy, which is timed too.
    benchmark::DoNotOptimize(filtrerParRecherche(noms, "zerekore boke", [](const std::string& n) { return n; }));
  }
}
BENCHMARK(ChercherDansMilleLignes);

void TrierMilleNomsEnFrancais(benchmark::State& state) {
  const std::vector<std::string> noms = milleNoms();
  // The names are const, so every iteration sorts from the same unsorted order.
  for (auto _ : state) benchmark::DoNotOptimize(trierEnFrancais(noms));
}
BENCHMARK(TrierMilleNomsEnFrancais);

}  // namespace
