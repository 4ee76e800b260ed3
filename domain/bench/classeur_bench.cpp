// Reading a deflated workbook of 10 000 rows × 8 columns (written by openpyxl), as the take-over of
// earlier data does; and writing one sheet of the same size, as the situations export does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "socle/classeur/classeur_xlsx.h"
#include "socle/classeur/lire_xlsx.h"

using namespace ambrelune;

namespace {

// Times both directions of the xlsx code: parsing a workbook from bytes held in memory, and
// producing one from a sheet built in memory. The workbook to read comes from a Python script run
// once; its output is loaded, deleted from disk and kept, so neither script nor disk counts in the
// timings.
const std::string& classeurDuBanc() {
  static const std::string octets = [] {
    const auto chemin = std::filesystem::temp_directory_path() / "ambrelune-banc-classeur.xlsx";
    const std::string commande = std::string(AMBRELUNE_PYTHON) + " " AMBRELUNE_TESTS
                                 "/socle/classeur/classeurs_openpyxl.py banc " + chemin.string();
    // Without the workbook there is nothing to measure, so a failing script stops the whole
    // program.
    if (std::system(commande.c_str()) != 0) std::abort();
    std::ifstream f(chemin, std::ios::binary);
    std::string lus{std::istreambuf_iterator<char>(f), {}};
    std::filesystem::remove(chemin);
    return lus;
  }();
  return octets;
}

}  // namespace

static void LireUnClasseurDe10000Lignes(benchmark::State& state) {
  const std::string& octets = classeurDuBanc();
  for (auto _ : state) {
    const auto feuilles = socle::lireXlsx(octets);
    // Checked on each pass so that a reader which loses lines shows up as an error and not as a
    // good time.
    if (feuilles.at(0).lignes.size() != 10'001) state.SkipWithError("lignes manquantes");
  }
  state.counters["octets"] = static_cast<double>(octets.size());
}
BENCHMARK(LireUnClasseurDe10000Lignes)->Unit(benchmark::kMillisecond);

static void EcrireUnClasseurDe10000Lignes(benchmark::State& state) {
  socle::FeuilleDuClasseur feuille{"Situations", {}};
  for (int i = 0; i < 10'000; ++i) {
    // Row 41 gets 46068, Client 41, 1000 and 11700.5 twice, since 41 % 40 is 1.
    feuille.lignes.push_back({std::int64_t{46027} + i, "Client " + std::to_string(i % 300), "Gazole",
                              std::int64_t{1000} * (i % 40), 11700.5, 11700.5 * (i % 40), "Conakry", "RC-1"});
  }
  for (auto _ : state) benchmark::DoNotOptimize(socle::classeurXlsx(feuille));
}
BENCHMARK(EcrireUnClasseurDe10000Lignes)->Unit(benchmark::kMillisecond);
