// What the clients' shared read asks of the domain over a company's years: 300 clients with two
// stations each, 100 000 delivery notes, 30 000 invoices of three notes, 40 000 settlements and 50 000
// orders, in one bridge call that answers every client as the screens see it.
#include <benchmark/benchmark.h>

#include <string>

#include "pont/appel.h"
#include "socle/dates.h"

using namespace ambrelune;

namespace {

// Builds one company as a single JSON argument and times the bridge call that answers for all its
// clients. Rows are tied together by arithmetic on ranks: note b belongs to order b / 2, order o
// to client o % 300, and invoice f starts at note 2f. Changing a count or a formula therefore
// means checking the others, or ids could point to rows that are not there. The data is serialized
// once before the loop, and that text is what each timed call receives.
constexpr int CLIENTS = 300;
constexpr int BONS = 100000;
constexpr int FACTURES = 30000;
constexpr int REGLEMENTS = 40000;

std::string client(int rang) { return "c" + std::to_string(rang % CLIENTS); }
// Spreads ranks below `sur` over 1 400 days, from 2023-01-01 to 2026-10-31. The product is an int,
// so rang must stay under about 1.53 million; here it stays below 100 000.
std::string jour(int rang, int sur) { return *socle::ajouterJours("2023-01-01", rang * 1400 / sur); }

std::string societe() {
  Json d = {{"clients", Json::array()}, {"stations", Json::array()}, {"bons", Json::array()},
            {"factures", Json::array()}, {"reglements", Json::array()},
            {"commandes", Json::array()}, {"sommiers", Json::array()}, {"contrePleins", Json::object()},
            {"reseau", {{"essence", 1170000}, {"gasoil", 1160000}}}, {"aujourdhui", "2026-11-20"}};
  for (int c = 0; c < CLIENTS; ++c) {
    d["clients"].push_back({{"id", client(c)}, {"nom", "Client " + std::to_string(c)}, {"genre", c % 3 ? "station" : "industriel"}});
    for (int s = 0; s < 2; ++s) {
      // Client c owns stations 2c and 2c + 1; the orders below name the even one, so the other has
      // none.
      d["stations"].push_back({{"id", "s" + std::to_string(2 * c + s)}, {"client_id", client(c)},
                               {"nom", "Station " + std::to_string(s)}, {"actif", 1}, {"cree_le", "2023-01-01T08:00:00Z"},
                               {"remise_essence", 0}, {"remise_gasoil", 10000}});
    }
  }
  for (int s = 0; s < 4; ++s) {
    d["sommiers"].push_back({{"id", "so" + std::to_string(s)}, {"produit_id", s % 2 ? "gasoil" : "essence"}, {"solde", 200000}});
  }
  // Two notes per order; the last 600 orders have none yet and are still to handle.
  for (int o = 0; o < BONS / 2; ++o) {
    d["commandes"].push_back({{"id", "o" + std::to_string(o)}, {"client_id", client(o)}, {"numero", o + 1},
                              {"station_id", "s" + std::to_string(2 * (o % CLIENTS))}, {"produit_id", "gasoil"},
                              {"quantite_litres", 66000}, {"recu_le_client", jour(o, BONS / 2)}});
  }
  for (int b = 0; b < BONS; ++b) {
    const int commande = b / 2;
    // Skips notes 98 800 and up, which belong to orders 49 400 and up.
    if (commande >= BONS / 2 - 600) continue;
    // The year changes every 25 000 notes: note 26 000 is number 1001 of 2024, written
    // KVR/24/1001.
    d["bons"].push_back({{"id", "b" + std::to_string(b)}, {"client_id", client(commande)}, {"numero", b % 5000 + 1},
                         {"annee", 2023 + b / 25000}, {"numeroComplet", "KVR/" + std::to_string(23 + b / 25000) + "/" + std::to_string(b % 5000 + 1)},
                         {"date_bon", jour(b, BONS)}, {"produit_id", "gasoil"}, {"quantite_litres", 33000},
                         {"prix_vente", 1150000}, {"bon_commande_id", "o" + std::to_string(commande)},
                         {"destination_nom", "Kindia"}, {"imprime_le", jour(b, BONS) + "T08:00:00Z"},
                         {"livre_signe_le", jour(b, BONS) + "T18:00:00Z"}, {"retour_recu_le", jour(b, BONS) + "T20:00:00Z"},
                         {"annule_le", b % 40 == 0 ? Json("2026-12-01T00:00:00Z") : Json()}});
  }
  // Invoice f covers the two notes of order f and one of order f + CLIENTS: three notes of one client.
  for (int f = 0; f < FACTURES; ++f) {
    Json bons = Json::array();
    const int premier = 2 * f;
    // Invoice 5 takes notes 10, 11 and 610, from orders 5 and 305, both of client c5. The highest
    // note reached is 60 598, so each one is among those written above.
    for (const int b : {premier, premier + 1, premier + 2 * CLIENTS}) {
      bons.push_back({{"id", "b" + std::to_string(b)}, {"numero", b % 5000 + 1}, {"numeroComplet", "KVR/23/001"},
                      {"date_bon", jour(b, BONS)}, {"quantite_litres", 33000}, {"prix_vente", 1150000}, {"produit_id", "gasoil"}});
    }
    d["factures"].push_back({{"id", "f" + std::to_string(f)}, {"client_id", client(premier / 2)}, {"client_nom", "Client"},
                             {"numero", f + 1}, {"annee", 2023 + f / 7500}, {"numeroComplet", "KVR/F/23/001"},
                             {"datee_du", jour(premier + 10, BONS)}, {"cree_le", "2023-01-01T00:00:00Z"}, {"bons", bons}});
  }
  const char* const GENRES[] = {"virement", "cheque", "cheque", "especes", "credit"};
  for (int r = 0; r < REGLEMENTS; ++r) {
    // Four settlements fall on three invoices: ranks 0 to 3 give invoices 0, 0, 1 and 2. The
    // product peaks at 1 199 970 000, which still fits an int; larger counts may not.
    const int f = r * FACTURES / REGLEMENTS;
    // The client is derived from the invoice's rank, so both rows name the same one. Ranks
    // divisible by 3 have no encaisse_le, whatever their genre.
    d["reglements"].push_back({{"id", "r" + std::to_string(r)}, {"client_id", client(f)}, {"facture_id", "f" + std::to_string(f)},
                               {"genre", GENRES[r % 5]}, {"sens", "recu"}, {"montant", 800000000},
                               {"date_reglement", jour(2 * f + 20, BONS)}, {"cheque_numero", std::to_string(r)},
                               {"encaisse_le", r % 3 ? Json(jour(2 * f + 30, BONS)) : Json()}, {"cree_le", "2023-01-01T00:00:00Z"}});
  }
  // The outer array is the call's argument list, with the company as its only argument.
  return Json::array({d}).dump();
}

}  // namespace

static void LesClientsVusEnUnAppel(benchmark::State& state) {
  const std::string arguments = societe();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("clientsVus", arguments));
}
BENCHMARK(LesClientsVusEnUnAppel)->Unit(benchmark::kMillisecond);
