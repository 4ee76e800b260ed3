// What the marketer's shared reads cost the domain over a large company: 300 sommiers and 100 000
// delivery notes (one in twenty cancelled, one in fifty prepared off the issuing desk), 25 000 orders,
// whole rows as the local database reads them back. The balances, full numbers, order states and the
// menu's note counter run each in one call; the pills as the note list asks for a page of 50 and for
// every note; the full numbers also through the bridge, over the three columns the page sends.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/bons/bons_vus.h"
#include "marketeur/compteurs_du_menu.h"
#include "marketeur/bons/etat_bon.h"
#include "marketeur/receptions/sommiers_vus.h"
#include "pont/appel.h"
#include "socle/lecteur_memoire.h"

using namespace ambrelune;

namespace {

// Note i belongs to order i / 4, so COMMANDES must be at least a quarter of BONS for the notes to
// find their order.
constexpr int SOMMIERS = 300;
constexpr int BONS = 100000;
constexpr int COMMANDES = 25000;

// Holds the rows that the benchmarks below read, built once from the ranks. The lists refer to
// each other by ids made the same way: note 1000 draws on sommier s100 (1000 % 300) and serves
// order c250 (1000 / 4).
struct Compagnie {
  Json sommiers = Json::array();
  Json receptions = Json::array();
  Json bons = Json::array();
  Json commandes = Json::array();
  Json corrections = Json::array();
  Json reglages = socle::ligneDe("reglages_marketeur", {{"id", "a"}, {"prefixe_bons", "KVR"}});
  Json numerosLus = Json::array();  // prefix, year and number of every note

  Compagnie() {
    for (int i = 0; i < SOMMIERS; ++i) {
      // A sommier receives at most 334 notes of 33 000 litres, that is 11 022 000, so its 12 000
      // 000 litres are not overdrawn.
      sommiers.push_back(socle::ligneDe("sommiers", {{"id", "s" + std::to_string(i)}, {"code", std::to_string(4000 + i)},
                                                     {"reception_id", "r" + std::to_string(i / 4)},
                                                     {"quantite_litres", 12000000}}));
      // Four sommiers in a row share a reception, which is therefore added only with the first of
      // them.
      if (i % 4 == 0) {
        receptions.push_back({{"id", "r" + std::to_string(i / 4)}, {"bateau", "MT Kaloum"}, {"arrivee_le", "2026-09-01"}});
      }
      corrections.push_back({{"sommier_id", "s" + std::to_string(i)}, {"litres", -150}});
    }
    for (int i = 0; i < COMMANDES; ++i) {
      // Four notes make 132 000 litres, which leaves 8 000 of the order unserved even when none of
      // them is cancelled.
      commandes.push_back(socle::ligneDe("bons_commande", {{"id", "c" + std::to_string(i)}, {"numero", i + 1},
                                                           {"quantite_litres", 140000}}));
    }
    for (int i = 0; i < BONS; ++i) {
      const bool prepare = i % 50 == 49;
      // Years run from 2020 to 2024 and the number starts again at 1 every 20 000 notes: note 45
      // 000 is number 5 001 of 2022. The first 30 000 carry no prefix of their own. A prepared
      // note has neither year nor number.
      Json bon = {{"id", "b" + std::to_string(i)}, {"sommier_id", "s" + std::to_string(i % SOMMIERS)},
                  {"bon_commande_id", "c" + std::to_string(i / 4)}, {"quantite_litres", 33000},
                  {"produit_id", i % 2 ? "essence" : "gasoil"}, {"annee", prepare ? Json() : Json(2020 + i / 20000)},
                  {"numero", prepare ? Json() : Json(i % 20000 + 1)}, {"prefixe", i < 30000 ? Json() : Json("KVR")}};
      if (!prepare) bon["imprime_le"] = "2026-10-02T08:00:00Z";
      // The dates are set by separate tests, so they combine freely and do not form a strict
      // sequence: note 15 is signed for without being loaded, and note 20 is cancelled although
      // loaded, signed for and returned. A returned note is at least signed for, since 10 is a
      // multiple of 5.
      if (i % 20 == 0) bon["annule_le"] = "2026-11-02T08:00:00Z";
      if (i % 3 != 0) bon["charge_le"] = "2026-11-02T09:00:00Z";
      if (i % 5 == 0) bon["livre_signe_le"] = "2026-10-20T09:00:00Z";
      if (i % 10 == 0) bon["retour_recu_le"] = "2026-10-25T09:00:00Z";
      bons.push_back(socle::ligneDe("bons_livraison", bon));
      // The three keys are present in bon even when their value is null, so the reduced row has
      // the same shape for prepared notes.
      numerosLus.push_back({{"prefixe", bon["prefixe"]}, {"annee", bon["annee"]}, {"numero", bon["numero"]}});
    }
  }
};

// Built at the first call and shared from then on; the benchmarks only read it.
const Compagnie& compagnie() {
  static const Compagnie instance;
  return instance;
}

}  // namespace

static void SoldesDesSommiers(benchmark::State& state) {
  const Compagnie& c = compagnie();
  for (auto _ : state) {
    benchmark::DoNotOptimize(marketeur::sommiersVus(c.sommiers, c.receptions, c.bons, c.corrections));
  }
}
BENCHMARK(SoldesDesSommiers)->Unit(benchmark::kMillisecond);

static void NumerosCompletsEtOrdreDesBons(benchmark::State& state) {
  const Compagnie& c = compagnie();
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::bonsVus(c.bons, c.reglages));
}
BENCHMARK(NumerosCompletsEtOrdreDesBons)->Unit(benchmark::kMillisecond);

static void NumerosCompletsParLePont(benchmark::State& state) {
  const Compagnie& c = compagnie();
  // The arguments are written out once before the loop. Reading that text back is part of the
  // call, and so of the time.
  const std::string arguments = Json::array({c.numerosLus, c.reglages}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("bonsVus", arguments));
}
BENCHMARK(NumerosCompletsParLePont)->Unit(benchmark::kMillisecond);

static void EtatsDesCommandes(benchmark::State& state) {
  const Compagnie& c = compagnie();
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::commandesVues(c.commandes, c.bons));
}
BENCHMARK(EtatsDesCommandes)->Unit(benchmark::kMillisecond);

static void BonsAFaireAvancer(benchmark::State& state) {
  const Compagnie& c = compagnie();
  // Same date and same 7 as the Retard of the pill benchmarks below, so the figures rest on the
  // same case.
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::bonsAFaireAvancer(c.bons, "2026-11-09", 7));
}
BENCHMARK(BonsAFaireAvancer)->Unit(benchmark::kMillisecond);

static void PastillesDUnePageDeBons(benchmark::State& state) {
  const Compagnie& c = compagnie();
  const marketeur::Retard retard{"2026-11-09", 7};
  for (auto _ : state) {
    // These are the first 50 rows, which include three cancelled notes (0, 20 and 40) and a
    // prepared one (49). The time reported is for the whole page, not for one pill.
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(marketeur::pastilleDuBon(c.bons[i], retard));
  }
}
BENCHMARK(PastillesDUnePageDeBons)->Unit(benchmark::kMicrosecond);

static void PastillesDeTousLesBons(benchmark::State& state) {
  const Compagnie& c = compagnie();
  const marketeur::Retard retard{"2026-11-09", 7};
  for (auto _ : state) {
    for (const Json& bon : c.bons) benchmark::DoNotOptimize(marketeur::pastilleDuBon(bon, retard));
  }
}
BENCHMARK(PastillesDeTousLesBons)->Unit(benchmark::kMillisecond);
