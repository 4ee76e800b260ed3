// What the sommier list's computations cost over a large company: 500 sommiers, 100 000 delivery
// notes (one in twenty cancelled), a latest position with a line per sommier: the state, pill, line,
// gap and notes of every sommier in one call, natively and through the bridge; what the list shows over
// that view for a product, a state and a chosen sommier; the balances of every sommier at a past day.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/receptions/comparaison_sgp.h"
#include "marketeur/receptions/ecran_des_sommiers.h"
#include "marketeur/receptions/vue_des_sommiers.h"
#include "pont/appel.h"

using namespace ambrelune;

namespace {

// With BONS at 100 000 each sommier gets 200 notes. 500 is a multiple of 20, so the notes of one
// sommier share the same day and the same cancelled status: all those of s0, s20, s40 and so on
// are cancelled.
constexpr int SOMMIERS = 500;
constexpr int BONS = 100000;

// Builds the rows by arithmetic on the index, with no random source, so two runs measure the same
// work.
Json lectures() {
  Json sommiers = Json::array();
  Json lignes = Json::array();
  for (int i = 0; i < SOMMIERS; ++i) {
    const std::string id = "s" + std::to_string(i);
    // Products alternate and four consecutive sommiers share a reception, which makes 125
    // receptions. The balance starts from 7 000 000 less 200 notes of 33 000 litres, so 400 000,
    // plus 10 litres per rank.
    sommiers.push_back({{"id", id}, {"code", std::to_string(4000 + i)}, {"produit_id", i % 2 ? "essence" : "gasoil"},
                        {"reception_id", "r" + std::to_string(i / 4)}, {"quantite_litres", 7000000},
                        {"ouvert_le", "2026-09-01"}, {"ferme_le", nullptr}, {"ferme_reste_litres", nullptr},
                        {"solde", 7000000 - 6600000 + i * 10}, {"bateau", "Bateau " + std::to_string(i / 4)},
                        {"arrivee_le", "2026-09-01"}});
    // The local figure grows with the rank while the SGP figure cycles over seven values, so gaps
    // vary in sign and size: s1 has 10 against 20 over the base, so -10, and s41 has 410 against
    // 120, so 290.
    lignes.push_back({{"id", "l" + std::to_string(i)}, {"sommier_id", id}, {"code_sommier", nullptr},
                      {"solde_local_litres", 400000 + i * 10}, {"solde_sgp_litres", 400000 + (i % 7) * 20},
                      {"expliquee_le", nullptr}});
  }
  Json bons = Json::array();
  for (int i = 0; i < BONS; ++i) {
    // Days run from 10 to 29, so they have two digits without padding.
    bons.push_back({{"id", "b" + std::to_string(i)}, {"sommier_id", "s" + std::to_string(i % SOMMIERS)},
                    {"annee", 2026}, {"numero", i + 1}, {"date_bon", "2026-10-" + std::to_string(10 + i % 20)},
                    {"quantite_litres", 33000}, {"annule_le", i % 20 == 0 ? Json("2026-10-30T08:00:00Z") : Json()},
                    {"charge_le", "2026-10-" + std::to_string(10 + i % 20) + "T09:00:00Z"}});
  }
  return {{"aujourdhui", "2026-11-09"},
          {"reglages", {{"seuil_ecart_sgp_litres", 50}, {"seuil_bas_essence_litres", 20000},
                        {"seuil_bas_gasoil_litres", 20000}}},
          {"produits", Json::parse(R"([{"id": "essence", "ordre": 1}, {"id": "gasoil", "ordre": 2}])")},
          {"sommiers", std::move(sommiers)},
          {"bons", std::move(bons)},
          {"situation", {{"situation", {{"id", "p"}, {"date_situation", "2026-11-08"}}}, {"lignes", std::move(lignes)}}}};
}

// Built once, on the first call, then shared read-only by the four benchmarks.
const Json& entree() {
  static const Json instance = lectures();
  return instance;
}

}  // namespace

static void VueDesSommiers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::vueDesSommiers(entree()));
}
BENCHMARK(VueDesSommiers)->Unit(benchmark::kMillisecond);

static void VueDesSommiersParLePont(benchmark::State& state) {
  const Json& e = entree();
  // The text is written before the loop, so its serialization is not timed. Settings and situation
  // travel as one-row arrays.
  const std::string arguments =
      Json::array({e.at("sommiers"), e.at("bons"), Json::array({e.at("reglages")}),
                   Json::array({e.at("situation").at("situation")}), e.at("situation").at("lignes"), e.at("produits"),
                   e.at("aujourdhui")})
          .dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("vueDesSommiersDuTravailleur", arguments));
}
BENCHMARK(VueDesSommiersParLePont)->Unit(benchmark::kMillisecond);

static void EcranDesSommiers(benchmark::State& state) {
  // The view is computed outside the loop, which leaves only the screen's own work in the measure.
  // s41 is an odd rank, hence an essence sommier, and it is open, so it matches both filters.
  const Json vue = marketeur::vueDesSommiers(entree());
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::ecranDesSommiers(vue, "essence", "ouverts", "s41", "2026-11-09"));
}
BENCHMARK(EcranDesSommiers)->Unit(benchmark::kMillisecond);

static void SommiersALaDate(benchmark::State& state) {
  const Json corrections = Json::array({{{"sommier_id", "s3"}, {"litres", 500}, {"corrige_le", "2026-10-12T08:00:00Z"}}});
  const Json produits = entree().at("produits");
  for (auto _ : state) {
    // The day asked for falls inside the notes' range of 10 to 29 October, so some notes precede
    // it and others follow it.
    benchmark::DoNotOptimize(marketeur::sommiersALaDate(entree().at("sommiers"), entree().at("bons"), corrections, produits,
                                                        Json::array(), "2026-10-20"));
  }
}
BENCHMARK(SommiersALaDate)->Unit(benchmark::kMillisecond);
