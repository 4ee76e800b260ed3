// What the supply files cost over a large company: 200 files, 1 000 sommiers (five a file), 100 000 delivery
// notes drawing on them (one in twenty cancelled), a latest position with a line per sommier: the files
// with their notes, states and papers, then the reception list, the arrival form's files and one file's
// card over them.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/receptions/dossiers_vus.h"
#include "marketeur/receptions/fiche_du_dossier.h"
#include "marketeur/receptions/liste_des_receptions.h"

using namespace ambrelune;

namespace {

// Sommier i belongs to file i / 5, so SOMMIERS must not exceed five times DOSSIERS, or the last
// sommiers would name files that are not built.
constexpr int DOSSIERS = 200;
constexpr int SOMMIERS = 1000;
constexpr int BONS = 100000;

// Builds the input by arithmetic on the row's rank, with nothing random, so that runs compare and
// the ids of one list can be recomputed in another. File 150, for example, gets request R75,
// reception r75 and sommiers s750 to s754.
marketeur::DonneesDesDossiers donnees() {
  marketeur::DonneesDesDossiers d;
  // Garanties gets no row below and still goes out as an empty array.
  d.dossiers = d.receptions = d.proformas = d.garanties = d.sommiers = d.bons = d.situation = Json::array();
  d.factures = Json::array();
  d.produits = Json::parse(R"([{"id":"essence","nom":"Essence","litres_par_tonne":1325,"ordre":1},
                               {"id":"gasoil","nom":"Gasoil","litres_par_tonne":1148,"ordre":2}])");
  d.reglages = Json::parse(R"([{"id":"a","seuil_ecart_sgp_litres":50,"seuil_bas_essence_litres":20000,
                               "seuil_bas_gasoil_litres":20000}])");
  d.prix = {{"essence", 1050000}, {"gasoil", 1050000}};
  d.aujourdhui = "2026-11-20";
  for (int i = 0; i < DOSSIERS; ++i) {
    const std::string id = "d" + std::to_string(i);
    // Two neighbouring files share a request, the even one for essence and the odd one for gasoil.
    // Files 150 and 151 are both under R75.
    const std::string demande = "R" + std::to_string(i / 2);
    // The seconds run from 10 to 59, so the time keeps its two digits without padding.
    d.dossiers.push_back({{"id", id}, {"produit_id", i % 2 ? "gasoil" : "essence"}, {"demande_id", demande},
                          {"pretention_tonnes", 20000}, {"pretention_le", "2026-01-05"}, {"validee_tonnes", 19000.5},
                          {"validee_le", "2026-01-09"}, {"cree_le", "2026-01-05T08:00:" + std::to_string(10 + i % 50) + "Z"}});
    if (i % 2 == 0) {
      // There is one proforma per request, tied to it by demande_id alone since dossier_id is
      // null.
      d.proformas.push_back({{"id", "p" + std::to_string(i)}, {"dossier_id", nullptr}, {"demande_id", demande},
                             {"montant", 900000000}, {"cree_le", "2026-01-10T08:00:00Z"}});
      // The month runs from 1 to 9, which the fixed zero in front of it relies on.
      d.receptions.push_back({{"id", "r" + std::to_string(i / 2)}, {"bateau", "Bateau " + std::to_string(i / 2)},
                              {"arrivee_le", "2026-0" + std::to_string(1 + i % 9) + "-15"}});
    }
    // One invoice in four names its file. The others carry only a product and a boat in their
    // objet: invoice 5 reads "Gasoil, Bateau 2", the product of file 5 and the boat of its
    // reception r2.
    d.factures.push_back({{"id", "f" + std::to_string(i)}, {"emetteur", "SONAP"}, {"dossier_id", i % 4 ? Json() : Json(id)},
                          {"objet", (i % 2 ? "Gasoil, Bateau " : "Essence, Bateau ") + std::to_string(i / 2)},
                          {"datee_du", "2026-03-01"}, {"numero", "F" + std::to_string(i)}});
  }
  for (int i = 0; i < SOMMIERS; ++i) {
    const int dossier = i / 5;
    const std::string id = "s" + std::to_string(i);
    // The solde is set here and not worked out from the notes; one sommier in three has none left.
    d.sommiers.push_back({{"id", id}, {"dossier_id", "d" + std::to_string(dossier)}, {"reception_id", "r" + std::to_string(dossier / 2)},
                          {"produit_id", dossier % 2 ? "gasoil" : "essence"}, {"code", std::to_string(4000 + i)},
                          {"quantite_litres", 5000000}, {"ouvert_le", "2026-03-15"}, {"ferme_le", nullptr},
                          {"ferme_reste_litres", nullptr}, {"solde", i % 3 ? 400000 : 0}, {"bateau", "Bateau"},
                          {"arrivee_le", "2026-03-15"}});
    // The two balances differ by 0 to 120 litres in steps of 20, on both sides of the 50 litres
    // set in seuil_ecart_sgp_litres.
    d.situation.push_back({{"id", "l" + std::to_string(i)}, {"sommier_id", id}, {"code_sommier", nullptr},
                           {"solde_local_litres", 400000}, {"solde_sgp_litres", 400000 + (i % 7) * 20}, {"expliquee_le", nullptr}});
  }
  for (int i = 0; i < BONS; ++i) {
    // A sommier gets 100 notes. As 20 divides SOMMIERS, the cancelled notes gather on the sommiers
    // whose rank is a multiple of 20: s20 has only cancelled notes, s21 has none.
    d.bons.push_back({{"id", "b" + std::to_string(i)}, {"sommier_id", "s" + std::to_string(i % SOMMIERS)}, {"annee", 2026},
                      {"numero", i + 1}, {"date_bon", "2026-10-10"}, {"quantite_litres", 33000},
                      {"annule_le", i % 20 == 0 ? Json("2026-10-30T08:00:00Z") : Json()}});
  }
  return d;
}

// The rows are built at the first call and then shared by the benchmarks of this file, hence the
// const reference.
const marketeur::DonneesDesDossiers& entree() {
  static const marketeur::DonneesDesDossiers instance = donnees();
  return instance;
}

}  // namespace

static void DossiersVus(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::dossiersVus(entree()));
}
BENCHMARK(DossiersVus)->Unit(benchmark::kMillisecond);

static void ListeDesReceptions(benchmark::State& state) {
  // The files are assembled before the loop, so that only the list built from them is timed.
  const Json dossiers = marketeur::dossiersVus(entree());
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::listeDesReceptions(dossiers, "tous", "2026-11-20"));
}
BENCHMARK(ListeDesReceptions)->Unit(benchmark::kMillisecond);

static void DossiersDeLArrivee(benchmark::State& state) {
  const Json dossiers = marketeur::dossiersVus(entree());
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::dossiersDeLArrivee(dossiers));
}
BENCHMARK(DossiersDeLArrivee)->Unit(benchmark::kMillisecond);

static void FicheDuDossier(benchmark::State& state) {
  // Plain auto drops the reference, so this is a full copy, made before the timing starts. The
  // local name hides the function donnees() from here on.
  const auto donnees = entree();
  const Json dossiers = marketeur::dossiersVus(donnees);
  for (auto _ : state) benchmark::DoNotOptimize(marketeur::ficheDuDossier(dossiers, "d150", donnees.prix, Json::array(),
                                                                            donnees.reglages, donnees.aujourdhui));
}
BENCHMARK(FicheDuDossier)->Unit(benchmark::kMillisecond);
