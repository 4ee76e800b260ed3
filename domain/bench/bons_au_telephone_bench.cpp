// What the phone's lists cost at a real company's size, computed natively as the worker computes them over
// the rows it holds: the finished notes by month over 100 000 notes (nine in ten returned, over three years),
// on the first page and on the last; the orders to serve (40 of them) against 500 sommiers and a position
// with a line per sommier; the sommiers per product with the SGP tile over the view of 500 sommiers.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/bons/bons_au_telephone.h"
#include "marketeur/receptions/sommiers_au_telephone.h"
#include "marketeur/receptions/vue_des_sommiers.h"
#include "socle/dates.h"

using namespace ambrelune;

namespace {

// Builds a synthetic company in JSON and times three list computations over it: finished notes,
// orders to serve and sommiers per product. The notes, and the sommiers with their position lines,
// live in function-local statics made on first use and then only read, so benchmarks that need
// them measure the same rows. Smaller inputs such as orders and clients are put together in the
// benchmark that uses them, ahead of its timed loop. Nothing is drawn at random: values are fixed
// or follow from the row's rank, so runs can be compared.
constexpr int BONS_DU_TELEPHONE = 100000;
constexpr int SOMMIERS_DU_TELEPHONE = 500;
constexpr int COMMANDES_DU_TELEPHONE = 40;
// The newest note, rank 99 999, falls 1 053 days after 2024-01-01, on 2026-11-19, so no note is
// dated after this day.
const char* const JOUR_DU_TELEPHONE = "2026-11-20";

// Ranks run downwards, so the array comes out newest first, starting with b99999.
Json bonsDuTelephone() {
  Json tous = Json::array();
  for (int i = BONS_DU_TELEPHONE - 1; i >= 0; --i) {
    // Multiplying before dividing spreads the ranks over 1 054 days: rank 50 000 gives day 527,
    // 2025-06-11. Dividing first would put every note on the first day.
    const std::string le = *socle::ajouterJours("2024-01-01", static_cast<std::int64_t>(i) * 1054 / BONS_DU_TELEPHONE);
    const bool rendu = i % 10 != 0;
    tous.push_back({{"id", "b" + std::to_string(i)}, {"numeroComplet", "KVR/26/" + std::to_string(i + 1)}, {"numero", i + 1},
                    {"annee", std::stoi(le.substr(0, 4))}, {"date_bon", le}, {"client_nom", "Client " + std::to_string(i % 300)},
                    {"station_nom", "Station de Kaloum"}, {"destination_nom", "Kindia"}, {"produit_id", i % 2 ? "essence" : "gasoil"},
                    {"quantite_litres", 33000}, {"imprime_le", le + "T08:00:00Z"}, {"charge_le", le + "T09:00:00Z"},
                    {"livre_signe_le", le + "T15:00:00Z"}, {"retour_recu_le", rendu ? Json(le + "T16:00:00Z") : Json()},
                    {"annule_le", nullptr}, {"repris_le", nullptr}, {"chauffeur_nom", "Mamadou Diallo"},
                    {"chauffeur_telephone", "622123456"}});
  }
  return tous;
}

// Built on the first call and kept; the benchmarks call it once ahead of their loop so that making
// the rows is not timed.
const Json& lesBonsDuTelephone() {
  static const Json instance = bonsDuTelephone();
  return instance;
}

// Two arrays filled in step: the line at position i names, by sommier_id, the sommier at position
// i.
struct SommiersDuTelephone {
  Json sommiers = Json::array();
  Json lignes = Json::array();
};

const SommiersDuTelephone& lesSommiersDuTelephone() {
  static const SommiersDuTelephone instance = [] {
    SommiersDuTelephone s;
    for (int i = 0; i < SOMMIERS_DU_TELEPHONE; ++i) {
      const std::string id = "s" + std::to_string(i);
      s.sommiers.push_back({{"id", id}, {"code", std::to_string(4000 + i)}, {"produit_id", i % 2 ? "essence" : "gasoil"},
                            {"reception_id", "r" + std::to_string(i / 4)}, {"quantite_litres", 7000000}, {"ouvert_le", "2026-09-01"},
                            {"ferme_le", nullptr}, {"ferme_reste_litres", nullptr}, {"solde", 400000 + i * 10},
                            {"bateau", "Bateau " + std::to_string(i / 4)}, {"arrivee_le", "2026-09-01"}});
      // The local balance equals the sommier's solde while the SGP one repeats every seven rows,
      // so gaps differ in sign and size: none at rank 0, 400 010 against 400 020 at rank 1, 400
      // 140 against 400 000 at rank 14.
      s.lignes.push_back({{"id", "l" + std::to_string(i)}, {"sommier_id", id}, {"code_sommier", nullptr},
                          {"solde_local_litres", 400000 + i * 10}, {"solde_sgp_litres", 400000 + (i % 7) * 20}, {"expliquee_le", nullptr}});
    }
    return s;
  }();
  return instance;
}

}  // namespace

static void LesBonsTerminesParMoisPremierePage(benchmark::State& state) {
  lesBonsDuTelephone();
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::bonsTerminesAuTelephone(lesBonsDuTelephone(), JOUR_DU_TELEPHONE, 1));
}
BENCHMARK(LesBonsTerminesParMoisPremierePage)->Unit(benchmark::kMillisecond);

static void LesBonsTerminesParMoisDernierePage(benchmark::State& state) {
  lesBonsDuTelephone();
  // 100 000 notes cannot fill a million pages even at one note each, so the request lies past the
  // end whatever the page size.
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::bonsTerminesAuTelephone(lesBonsDuTelephone(), JOUR_DU_TELEPHONE, 1'000'000));
}
BENCHMARK(LesBonsTerminesParMoisDernierePage)->Unit(benchmark::kMillisecond);

static void LesCommandesATraiter(benchmark::State& state) {
  Json commandes = Json::array(), clients = Json::array();
  for (int c = 0; c < 300; ++c) clients.push_back({{"id", "c" + std::to_string(c)}, {"nom", "Station de Client " + std::to_string(c)}});
  for (int i = 0; i < COMMANDES_DU_TELEPHONE; ++i) {
    // The multiples of 7 stop at 273, below 300, so the forty orders belong to forty different
    // clients.
    commandes.push_back({{"id", "o" + std::to_string(i)}, {"numero", 4000 - i}, {"client_id", "c" + std::to_string(i * 7 % 300)},
                         {"produit_id", i % 2 ? "essence" : "gasoil"}, {"reste", 30000 + 50000 * (i % 3)}, {"etat", "a_traiter"}});
  }
  const Json produits = Json::parse(R"([{"id": "essence", "nom": "Essence"}, {"id": "gasoil", "nom": "Gasoil"}])");
  const Json reglages = Json::array();
  for (auto _ : state) {
    benchmark::DoNotOptimize(marketeur::commandesATraiterAuTelephone(
        {commandes, clients, lesSommiersDuTelephone().sommiers, lesSommiersDuTelephone().lignes, reglages, produits}));
  }
}
BENCHMARK(LesCommandesATraiter)->Unit(benchmark::kMillisecond);

static void LesSommiersParProduit(benchmark::State& state) {
  // Computed once, outside the loop, so that only the phone's list is timed and not the view it
  // starts from.
  const Json vue = marketeur::vueDesSommiers(
      {{"sommiers", lesSommiersDuTelephone().sommiers}, {"bons", Json::array()}, {"reglages", nullptr},
       {"situation", {{"situation", {{"id", "p"}, {"date_situation", "2026-11-08"}}}, {"lignes", lesSommiersDuTelephone().lignes}}},
       {"produits", Json::parse(R"([{"id": "essence", "ordre": 1}, {"id": "gasoil", "ordre": 2}])")}, {"aujourdhui", JOUR_DU_TELEPHONE}});
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::sommiersAuTelephone(vue, ""));
}
BENCHMARK(LesSommiersParProduit)->Unit(benchmark::kMillisecond);
