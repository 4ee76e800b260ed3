/*
 * Replaces the global allocation operators so that heap use can be counted, and sets the
 * benchmarks' timing and row helpers beside them. Allocations pass through allouer and releases
 * through liberer, which update the shared counters only while suivi is set. picMemoire resets
 * those counters, sets suivi around one run and reads the peak; mesurer calls it after the timed
 * loop, so the counting does not weigh on the timings. The counters belong to the whole process,
 * so two peaks cannot be measured at the same time.
 */
#include "compagnie/mesure.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <numeric>
#include <vector>

#include "pont/appel.h"

namespace {

// Allocations are counted only while a peak is measured: the rest of the benchmarks pay one test.
std::atomic<bool> suivi{false};
std::atomic<std::int64_t> tenus{0};
std::atomic<std::int64_t> plusHaut{0};

void* allouer(std::size_t taille) {
  // malloc(0) may return null, which would pass for a failed allocation on the next line.
  void* p = std::malloc(taille == 0 ? 1 : taille);
  if (p == nullptr) throw std::bad_alloc();
  if (suivi.load(std::memory_order_relaxed)) {
    // The usable size is counted rather than the requested one because liberer can read the same
    // figure back from the pointer alone.
    const std::int64_t maintenant =
        tenus.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
        static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t haut = plusHaut.load(std::memory_order_relaxed);
    // A failed exchange reloads haut, so the loop ends once the stored peak is at least
    // maintenant, whichever thread put it there.
    while (maintenant > haut && !plusHaut.compare_exchange_weak(haut, maintenant, std::memory_order_relaxed)) {
    }
  }
  return p;
}

void liberer(void* p) noexcept {
  if (p == nullptr) return;
  if (suivi.load(std::memory_order_relaxed)) {
    // The size has to be read while the block is still allocated, hence before the free.
    tenus.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  }
  std::free(p);
}

}  // namespace

void* operator new(std::size_t taille) { return allouer(taille); }
void* operator new[](std::size_t taille) { return allouer(taille); }
void operator delete(void* p) noexcept { liberer(p); }
void operator delete[](void* p) noexcept { liberer(p); }
void operator delete(void* p, std::size_t) noexcept { liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { liberer(p); }

namespace ambrelune::banc {

void pleineTaille(benchmark::internal::Benchmark* b) {
  b->ArgName("diviseur")->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

void pleineEtDemiTaille(benchmark::internal::Benchmark* b) {
  pleineTaille(b);
  b->Arg(2);
}

std::int64_t picMemoire(const std::function<void()>& calcul) {
  tenus = 0;
  plusHaut = 0;
  suivi = true;
  calcul();
  suivi = false;
  return plusHaut;
}

void mesurer(benchmark::State& state, const std::function<void()>& calcul) {
  for (auto _ : state) calcul();
  state.counters["pic"] = benchmark::Counter(static_cast<double>(picMemoire(calcul)), benchmark::Counter::kDefaults,
                                             benchmark::Counter::kIs1024);
}

void mesurerLAppel(benchmark::State& state, std::string_view nom, const Json& arguments) {
  mesurer(state, [&] {
    const Json reponse = pont::appeler(nom, arguments);
    if (!reponse.value("ok", false)) state.SkipWithError(reponse.dump().substr(0, 300).c_str());
    benchmark::DoNotOptimize(reponse);
  });
}

Json colonnesDe(const Json& ligne, std::initializer_list<std::string_view> noms) {
  Json choisie = Json::object();
  for (const std::string_view nom : noms) {
    const auto valeur = ligne.find(std::string(nom));
    choisie[std::string(nom)] = valeur == ligne.end() ? Json() : *valeur;
  }
  return choisie;
}

Json colonnes(const Json& lignes, std::initializer_list<std::string_view> noms) {
  Json choisies = Json::array();
  for (const Json& ligne : lignes) choisies.push_back(colonnesDe(ligne, noms));
  return choisies;
}

Json triees(const Json& lignes, std::initializer_list<Cle> cles) {
  // Indices are sorted instead of rows, so no row is copied until the order is known; the stable
  // sort leaves equal rows in their input order.
  std::vector<std::size_t> ordre(lignes.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  // SQLite's order: null first, then numbers, then texts.
  const auto rang = [](const Json& v) { return v.is_null() ? 0 : v.is_number() ? 1 : 2; };
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    for (const Cle& cle : cles) {
      const Json& x = lignes[a].at(std::string(cle.colonne));
      const Json& y = lignes[b].at(std::string(cle.colonne));
      // Descending order flips the ranks too: ascending gives null, 3, "a" and descending gives
      // "a", 3, null.
      if (rang(x) != rang(y)) return cle.croissant == (rang(x) < rang(y));
      if (x == y) continue;
      return cle.croissant == (x < y);
    }
    return false;
  });
  Json rangees = Json::array();
  for (const std::size_t i : ordre) rangees.push_back(lignes[i]);
  return rangees;
}

}  // namespace ambrelune::banc
