// What the client list's one call costs over a year of a company: 300 clients, 12 000 delivery notes,
// 4 000 invoices of three notes each, 5 000 settlements of every kind and a few shortage credits. The
// bridge takes the company's rows once and answers every client's situation and pill.
#include <benchmark/benchmark.h>

#include <string>

#include "pont/appel.h"
#include "socle/dates.h"

using namespace ambrelune;

namespace {

constexpr int CLIENTS = 300;
constexpr int BONS = 12000;
constexpr int FACTURES = 4000;
constexpr int REGLEMENTS = 5000;

// The modulo deals the ranks out to the clients in turn, so ranks that are 300 apart belong to the
// same client.
std::string client(int rang) { return "c" + std::to_string(rang % CLIENTS); }
// Spreads sur ranks evenly over 360 days from the first of January; the multiplication comes first
// so that the integer division does not flatten everything to day 0. Note 6 000 of 12 000 falls
// 180 days in. A rank above sur simply gives a later date.
std::string jour(int rang, int sur) { return *socle::ajouterJours("2026-01-01", rang * 360 / sur); }

// Returns the text of the call's arguments: a list holding one object with all the company's rows.
// Notes, invoices and settlements are tied together by rank, and the invoice and settlement loops
// must use the same formula for premier, or a settlement would name another client than its
// invoice.
std::string societe() {
  Json d = {{"clients", Json::array()}, {"bons", Json::array()}, {"factures", Json::array()}, {"lignes", Json::array()},
            {"reglements", Json::array()}, {"contrePleins", Json::object()}, {"prefixe", "KVR"},
            {"aujourdhui", "2026-12-31"}};
  for (int c = 0; c < CLIENTS; ++c) d["clients"].push_back({{"id", client(c)}});
  for (int b = 0; b < BONS; ++b) {
    d["bons"].push_back({{"id", "b" + std::to_string(b)}, {"client_id", client(b)}, {"numero", b + 1},
                         {"annee", 2026}, {"prefixe", "KVR"}, {"date_bon", jour(b, BONS)}, {"produit_id", "gasoil"},
                         {"quantite_litres", 33000}, {"prix_vente", 1150000}, {"bon_commande_id", "o" + std::to_string(b / 2)},
                         {"imprime_le", jour(b, BONS) + "T08:00:00Z"},
                         {"annule_le", b % 40 == 0 ? Json("2026-12-01T00:00:00Z") : Json()}});
  }
  // Invoice f covers notes 3f, 3f + 300 and 3f + 600: three notes of one client.
  for (int f = 0; f < FACTURES; ++f) {
    // Invoices go by blocks of 300, one per client, and a block takes 900 notes, so no note lands
    // on two invoices. Invoice 301 gives 1 * 900 + 1 = 901 and covers notes 901, 1201 and 1501,
    // all of client c1.
    const int premier = (f / CLIENTS) * 3 * CLIENTS + f % CLIENTS;
    // Dated by the rank of its third note, so that the invoice does not precede the notes it
    // covers.
    d["factures"].push_back({{"id", "f" + std::to_string(f)}, {"client_id", client(premier)}, {"client_nom", "Client"},
                             {"numero", f + 1}, {"annee", 2026}, {"datee_du", jour(premier + 600, BONS)},
                             {"cree_le", "2026-01-01T00:00:00Z"}});
    for (int k = 0; k < 3; ++k) {
      d["lignes"].push_back({{"facture_id", "f" + std::to_string(f)},
                             {"bon_livraison_id", "b" + std::to_string(premier + k * CLIENTS)}});
    }
  }
  const char* const GENRES[] = {"virement", "cheque", "cheque", "especes", "credit"};
  for (int r = 0; r < REGLEMENTS; ++r) {
    // Five settlements fall on four invoices: settlements 0 and 1 both give invoice 0, then 2, 3
    // and 4 give invoices 1, 2 and 3.
    const int f = r * FACTURES / REGLEMENTS;
    const int premier = (f / CLIENTS) * 3 * CLIENTS + f % CLIENTS;
    // A hundred ranks are worth three days, so the settlement comes three days after the invoice
    // and its cashing three days later. One in three is not cashed.
    Json reglement = {{"id", "r" + std::to_string(r)}, {"client_id", client(premier)}, {"genre", GENRES[r % 5]},
                      {"sens", r % 97 == 0 ? "rendu" : "recu"}, {"montant", 1000000000}, {"date_reglement", jour(premier + 700, BONS)},
                      {"cheque_numero", std::to_string(r)}, {"encaisse_le", r % 3 ? Json(jour(premier + 800, BONS)) : Json()},
                      {"cree_le", "2026-01-01T00:00:00Z"}};
    // One settlement in nine stays tied to its client alone.
    if (r % 9 != 0) reglement["facture_id"] = "f" + std::to_string(f);
    d["reglements"].push_back(reglement);
  }
  // The credits are keyed by client, for one client in ten. Note c belongs to client c because c
  // stays below CLIENTS.
  for (int c = 0; c < CLIENTS; c += 10) {
    d["contrePleins"][client(c)] = Json::array({{{"bonId", "b" + std::to_string(c)}, {"numero", "001"}, {"litres", 500},
                                                 {"montant", 5800000}, {"date", "2026-06-01"}}});
  }
  return Json::array({d}).dump();
}

}  // namespace

static void LaListeDesClientsEnUnAppel(benchmark::State& state) {
  // Built before the loop, so the time holds only the bridge call, including its reading of the
  // text.
  const std::string arguments = societe();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("situationsDesClients", arguments));
}
BENCHMARK(LaListeDesClientsEnUnAppel)->Unit(benchmark::kMillisecond);
