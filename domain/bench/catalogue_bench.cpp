// What the catalogue costs where it runs constantly: finding a table (every replayed write), reading
// through the in-memory reader that rule tests and bridged replays use, and building the schemas
// (each database opening).
#include <benchmark/benchmark.h>

#include <string>

#include "pont/appel.h"
#include "socle/catalogue.h"
#include "socle/lecteur_memoire.h"
#include "socle/schema.h"

using namespace ambrelune;

static void TrouverUneTable(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(socle::tableDuCatalogue("reglages_transport"));  // the last one
    benchmark::DoNotOptimize(socle::tableConnue("constructor"));
  }
}
BENCHMARK(TrouverUneTable);

static void ConstruireLeSchemaLocal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(socle::schemaLocal());
}
BENCHMARK(ConstruireLeSchemaLocal);

static void LeCatalogueParLePont(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("CATALOGUE", "[]"));
}
BENCHMARK(LeCatalogueParLePont);

// A reader holding N delivery notes, half of them on one order.
static socle::LecteurMemoire lecteurDeBons(std::int64_t nombre) {
  socle::LecteurMemoire lecteur;
  for (std::int64_t i = 0; i < nombre; ++i) {
    lecteur.avec("bons_livraison", {{"id", "b" + std::to_string(i)}, {"bon_commande_id", i % 2 ? "c1" : "c2"}});
  }
  return lecteur;
}

static void LireUneLigneParId(benchmark::State& state) {
  const socle::LecteurMemoire lecteur = lecteurDeBons(state.range(0));
  const std::string dernier = "b" + std::to_string(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(lecteur.ligne("bons_livraison", dernier));
}
BENCHMARK(LireUneLigneParId)->Arg(10)->Arg(1000);

static void LireLesLignesDUneCommande(benchmark::State& state) {
  const socle::LecteurMemoire lecteur = lecteurDeBons(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(lecteur.lignes("bons_livraison", "bon_commande_id", "c1"));
}
BENCHMARK(LireLesLignesDUneCommande)->Arg(10)->Arg(1000);
