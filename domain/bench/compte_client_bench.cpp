// What a client's account costs over a year of a large client: 2 000 invoices of two notes each (some
// on the same order), 2 500 settlements of every kind (transfers and cheques on invoices, cheques
// deposited with orders, cash tied to nothing, sales on credit, sums given back) and 50 shortage
// credits. The card computes it from rows in one call: assembling the invoices, then the account.
#include <benchmark/benchmark.h>

#include <string>

#include "marketeur/clients/compte_client.h"
#include "marketeur/argent/factures_clients.h"
#include "pont/appel.h"
#include "socle/dates.h"

using namespace ambrelune;

namespace {

constexpr int FACTURES = 2000;
constexpr int REGLEMENTS = 2500;

// The day of the year that the invoice of that rank falls on.
std::string jour(int rang) { return *socle::ajouterJours("2026-01-01", rang * 365 / FACTURES); }

struct UnAn {
  Json factures = Json::array();
  Json lignes = Json::array();
  Json bons = Json::array();
  Json reglements = Json::array();
  std::vector<marketeur::CreditDeContrePlein> contrePleins;
  Json arguments;

  UnAn() {
    for (int f = 0; f < FACTURES; ++f) {
      const std::string id = "f" + std::to_string(f);
      factures.push_back({{"id", id}, {"client_id", "c"}, {"client_nom", "Total Kaloum"}, {"numero", f + 1},
                          {"annee", 2026}, {"datee_du", jour(f)},
                          {"annule_le", f % 50 == 0 ? Json("2026-12-01T00:00:00Z") : Json()},
                          {"cree_le", "2026-01-01T00:00:00Z"}});
      for (int b = 0; b < 2; ++b) {
        const std::string bon = id + "-" + std::to_string(b);
        bons.push_back({{"id", bon}, {"numero", 2 * f + b}, {"annee", 2026}, {"prefixe", "KVR"},
                        {"date_bon", jour(f)}, {"quantite_litres", 33000}, {"prix_vente", 1150000},
                        {"bon_commande_id", "o" + std::to_string(f / 3)}, {"produit_id", "gasoil"},
                        {"station_nom", "Nord"}, {"destination_nom", "Kindia"}});
        lignes.push_back({{"facture_id", id}, {"bon_livraison_id", bon}});
      }
    }
    const char* const GENRES[] = {"virement", "cheque", "cheque", "especes", "credit"};
    for (int r = 0; r < REGLEMENTS; ++r) {
      const int f = r * FACTURES / REGLEMENTS;
      Json reglement = {{"id", "r" + std::to_string(r)}, {"client_id", "c"}, {"genre", GENRES[r % 5]},
                        {"sens", r % 97 == 0 ? "rendu" : "recu"}, {"montant", 300000000 + (r % 7) * 50000000},
                        {"date_reglement", jour(f)}, {"cheque_numero", std::to_string(r)},
                        {"encaisse_le", r % 3 ? Json(jour(f + 2)) : Json()}, {"cree_le", "2026-01-01T00:00:00Z"}};
      if (r % 4 == 1) {
        reglement["bon_commande_id"] = "o" + std::to_string(f / 3);
      } else if (r % 11 != 0) {
        reglement["facture_id"] = "f" + std::to_string(f);
      }
      reglements.push_back(reglement);
    }
    for (int c = 0; c < 50; ++c) contrePleins.push_back({"b" + std::to_string(c), "001", 500, 5800000, jour(c * 40)});
    Json credits = Json::array();
    for (const auto& c : contrePleins) credits.push_back(marketeur::enJson(c));
    arguments = Json::array({{{"factures", factures}, {"lignes", lignes}, {"bons", bons}, {"prefixe", "KVR"}},
                             reglements, credits, "2026-12-31"});
  }
};

const UnAn& unAn() {
  static const UnAn an;
  return an;
}

}  // namespace

static void CompteDUnClientSurUnAn(benchmark::State& state) {
  const UnAn& an = unAn();
  for (auto _ : state) {
    const Json entrees = marketeur::facturesDuClientEntree(an.factures, an.lignes, an.bons, "KVR");
    benchmark::DoNotOptimize(marketeur::compteDuClient(entrees, an.reglements, an.contrePleins, "2026-12-31"));
  }
}
BENCHMARK(CompteDUnClientSurUnAn)->Unit(benchmark::kMillisecond);

static void CompteDUnClientParLePont(benchmark::State& state) {
  const std::string arguments = unAn().arguments.dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("compteDuClient", arguments));
}
BENCHMARK(CompteDUnClientParLePont)->Unit(benchmark::kMillisecond);
