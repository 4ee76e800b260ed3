// What a sommier's balance costs over a realistic company: 200 sommiers, 20 000 delivery notes (a few
// years of deliveries, one in twenty cancelled) and 400 corrections. The rule counts one sommier over
// its own notes, whole rows as the local database reads them back; the sommier list counts them all
// in one pass, over whole rows, and through the bridge over the four columns the screens read.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/receptions/solde_sommier.h"
#include "pont/appel.h"
#include "socle/lecteur_memoire.h"

using namespace ambrelune;

namespace {

constexpr int SOMMIERS = 200;
constexpr int BONS = 20000;
constexpr int CORRECTIONS = 400;

struct Compagnie {
  Json sommiers = Json::array();
  Json bons = Json::array();
  Json corrections = Json::array();
  Json bonsDuSommier = Json::array();  // those of s7
  Json colonnesLues = Json::array();   // sommier, quantity, cancellation and "Chargé" of every note

  Compagnie() {
    for (int i = 0; i < SOMMIERS; ++i) {
      sommiers.push_back(socle::ligneDe("sommiers", {{"id", "s" + std::to_string(i)}, {"quantite_litres", 2000000}}));
    }
    for (int i = 0; i < BONS; ++i) {
      Json bon = {{"id", "b" + std::to_string(i)}, {"sommier_id", "s" + std::to_string(i % SOMMIERS)},
                  {"quantite_litres", 33000}, {"produit_id", "gasoil"}};
      if (i % 20 == 0) bon["annule_le"] = "2026-11-02T08:00:00Z";
      if (i % 3 != 0) bon["charge_le"] = "2026-11-02T09:00:00Z";
      bons.push_back(socle::ligneDe("bons_livraison", bon));
      if (i % SOMMIERS == 7) bonsDuSommier.push_back(bons.back());
      colonnesLues.push_back({{"sommier_id", bon["sommier_id"]}, {"quantite_litres", bon["quantite_litres"]},
                              {"annule_le", bons.back()["annule_le"]}, {"charge_le", bons.back()["charge_le"]}});
    }
    for (int i = 0; i < CORRECTIONS; ++i) {
      corrections.push_back(socle::ligneDe(
          "corrections_sommier", {{"id", "c" + std::to_string(i)}, {"sommier_id", "s" + std::to_string(i % SOMMIERS)},
                                  {"litres", i % 2 ? -150 : 90}}));
    }
  }
};

const Compagnie& compagnie() {
  static const Compagnie instance;
  return instance;
}

}  // namespace

static void SoldeDUnSommier(benchmark::State& state) {
  const Compagnie& c = compagnie();
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::soldeSommier(c.sommiers[7], c.bonsDuSommier, c.corrections));
}
BENCHMARK(SoldeDUnSommier)->Unit(benchmark::kMicrosecond);

static void SoldesDeTousLesSommiers(benchmark::State& state) {
  const Compagnie& c = compagnie();
  for (auto _ : state) {
    const marketeur::MouvementsDesSommiers mouvements(c.bons, c.corrections);
    for (const Json& sommier : c.sommiers) benchmark::DoNotOptimize(mouvements.solde(sommier));
  }
}
BENCHMARK(SoldesDeTousLesSommiers)->Unit(benchmark::kMillisecond);

static void SoldesParLePont(benchmark::State& state) {
  const Compagnie& c = compagnie();
  const std::string arguments = Json::array({c.sommiers, c.colonnesLues, c.corrections}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("soldeSommier", arguments));
}
BENCHMARK(SoldesParLePont)->Unit(benchmark::kMillisecond);
