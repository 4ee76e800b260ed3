// What the note list's one call costs over 100 000 notes (rows of the period kept by a search and a
// filter, tab counters, figures, filter choices, footer), and the order list's over 20 000 orders
// (their states from their notes, figures, the card of the orders to handle, groups, rows): through the
// bridge, so the figures include reading and writing the JSON.
#include <benchmark/benchmark.h>

#include <string>

#include "pont/appel.h"
#include "socle/dates.h"
#include "socle/periodes.h"

using namespace ambrelune;

namespace {

constexpr int BONS = 100000;
constexpr int COMMANDES = 20000;
constexpr int CLIENTS = 300;
const char* const AUJOURDHUI = "2026-11-20";

// Day 1054 after 2024-01-01 is 2026-11-20, the AUJOURDHUI above. Ranks stay below sur, so the last
// rows fall on the day before it. Changing one of the two dates means changing 1054 as well, or
// the recent period would hold another share of the rows.
std::string jour(int rang, int sur) { return *socle::ajouterJours("2024-01-01", static_cast<std::int64_t>(rang) * 1054 / sur); }

// Makes the row of note i as the list receives it, with its full number and names already filled
// in. Prepared notes have no number, year or printing date. The remainders are chosen apart: a
// cancelled note (i % 20 == 1) is neither signed for nor returned, nor is it a prepared one.
Json bon(int i) {
  const bool prepare = i % 50 == 49;
  const std::string le = jour(i, BONS);
  // The year is taken from the note's own date, so that the two agree.
  Json b = {{"id", "b" + std::to_string(i)}, {"numeroComplet", prepare ? "numéro à venir" : "KVR/26/" + std::to_string(i)},
            {"numero", prepare ? Json() : Json(i + 1)}, {"annee", prepare ? Json() : Json(std::stoi(le.substr(0, 4)))},
            {"date_bon", le}, {"client_id", "c" + std::to_string(i % CLIENTS)},
            {"client_nom", "Client " + std::to_string(i % CLIENTS)}, {"station_nom", "Station Kaloum"},
            {"transporteur_id", "t" + std::to_string(i % 12)}, {"transporteur_nom", "Transporteur " + std::to_string(i % 12)},
            {"produit_id", i % 2 ? "essence" : "gasoil"}, {"destination_id", "d" + std::to_string(i % 40)},
            {"destination_nom", "Destination " + std::to_string(i % 40)}, {"quantite_litres", 33000},
            {"contre_plein_litres", i % 30 == 0 ? Json(120) : Json()}, {"imprime_le", prepare ? Json() : Json(le + "T08:00:00Z")},
            {"charge_le", i % 3 ? Json(le + "T09:00:00Z") : Json()}, {"livre_signe_le", i % 5 == 0 ? Json(le + "T15:00:00Z") : Json()},
            {"retour_recu_le", i % 10 == 0 ? Json(le + "T16:00:00Z") : Json()},
            {"annule_le", i % 20 == 1 ? Json(le + "T10:00:00Z") : Json()}};
  return b;
}

// The choices made on the list's screen. A null client stands for no filter on the client, and the
// period is the last three months counted from AUJOURDHUI, which leaves most of the rows outside
// it.
Json choix(const char* recherche, const char* client) {
  return {{"periode", socle::enJson(socle::periodeDesTroisDerniersMois(AUJOURDHUI))}, {"recherche", recherche},
          {"onglet", "tous"}, {"client", client ? Json(client) : Json()}, {"transporteur", nullptr}, {"produit", nullptr},
          {"destination", nullptr}, {"tri", "recent"}};
}

std::string argumentsDesBons(const Json& choixDeLaListe) {
  // The 100 000 rows are made once, on the first call, and serve both note benchmarks; only the
  // choices change from one to the other. They run from the highest rank down, so the latest dates
  // come first.
  static const Json bons = [] {
    Json tous = Json::array();
    for (int i = BONS - 1; i >= 0; --i) tous.push_back(bon(i));
    return tous;
  }();
  return Json::array({bons, Json::array(), Json::array(), choixDeLaListe, AUJOURDHUI}).dump();
}

// Prepares the order list's arguments in three stages: orders with their notes nested inside, then
// the two flattened into separate rows, then the grouping and the views obtained through the
// bridge. This all happens before the timing.
std::string argumentsDesCommandes() {
  Json d = {{"commandes", Json::array()}, {"clients", Json::array()}, {"stations", Json::array()},
            {"transporteurs", Json::array()}, {"destinations", Json::array()}, {"produits", Json::array()},
            {"sommiers", Json::array()}, {"enEcart", Json::array()}};
  for (int c = 0; c < CLIENTS; ++c) {
    d["clients"].push_back({{"id", "c" + std::to_string(c)}, {"nom", "Client " + std::to_string(c)}, {"genre", c % 4 ? "station" : "industriel"}});
    d["stations"].push_back({{"id", "st" + std::to_string(c)}, {"client_id", "c" + std::to_string(c)}, {"nom", "Station " + std::to_string(c)}});
  }
  for (int s = 0; s < 60; ++s) {
    // Balances go from 20 000 to 79 000 litres, so only the sommiers from s46 on hold the 66 000
    // of a whole order.
    d["sommiers"].push_back({{"id", "s" + std::to_string(s)}, {"code", std::to_string(4000 + s)}, {"produit_id", s % 2 ? "essence" : "gasoil"},
                             {"ouvert_le", "2026-09-01"}, {"ferme_le", nullptr}, {"solde", 20000 + 1000 * s}});
  }
  const char* const ETATS[] = {"servie", "servie", "servie", "en_partie_servie", "annulee"};
  for (int i = 0; i < COMMANDES; ++i) {
    // The last 40 orders, also the latest by date, are the ones left to handle. The odd ones among
    // them have no number yet.
    const bool aTraiter = i >= COMMANDES - 40;
    const std::string etat = aTraiter ? "a_traiter" : ETATS[i % 5];
    const std::string le = jour(i, COMMANDES);
    Json bons = Json::array();
    // Only orders in the other states get notes, two of 33 000 litres for 66 000 ordered. The
    // sommier is of the order's product, because 60 is even and both go by the parity of their
    // rank.
    if (etat != "a_traiter" && etat != "annulee") {
      for (int k = 0; k < 2; ++k) {
        bons.push_back({{"id", "b" + std::to_string(2 * i + k)}, {"numeroComplet", "KVR/26/" + std::to_string(2 * i + k)},
                        {"numero", 2 * i + k + 1}, {"annee", 2026}, {"date_bon", le}, {"sommier_id", "s" + std::to_string(i % 60)},
                        {"annule_le", nullptr}, {"transporteur_id", "t1"}, {"transporteur_nom", "Sow Transport"}});
      }
    }
    d["commandes"].push_back({{"id", "o" + std::to_string(i)}, {"numero", aTraiter && i % 2 ? Json() : Json(i + 1)},
                              {"recu_le_client", le}, {"client_id", "c" + std::to_string(i % CLIENTS)},
                              {"station_id", "st" + std::to_string(i % CLIENTS)}, {"produit_id", i % 2 ? "essence" : "gasoil"},
                              {"destination_id", "d1"}, {"transporteur_id", nullptr}, {"quantite_litres", 66000},
                              {"annule_le", etat == "annulee" ? Json(le + "T10:00:00Z") : Json()}, {"clos_le", nullptr},
                              {"etat", etat}, {"reste", etat == "a_traiter" ? 66000 : etat == "en_partie_servie" ? 10000 : 0},
                              {"bons", std::move(bons)}});
  }
  // As the worker reads them: the orders' rows, and their notes as rows naming their order.
  Json commandes = Json::array(), bons = Json::array();
  for (Json& commande : d["commandes"]) {
    for (Json& bon : commande["bons"]) {
      // The order's id has to be written on the note before the note is moved out, since nothing
      // else will tie them together afterwards.
      bon["bon_commande_id"] = commande["id"];
      bon["quantite_litres"] = 33000;
      bons.push_back(std::move(bon));
    }
    // These keys only helped to build the rows. They are taken off so that the states are worked
    // out from the notes and not read from here.
    for (const char* ajoute : {"etat", "reste", "bons"}) commande.erase(ajoute);
    commandes.push_back(std::move(commande));
  }
  // The orders and their notes as the worker keeps them between two requests of the list.
  const Json groupes = Json::parse(pont::appelerEnTexte("bonsDesCommandes", Json::array({bons}).dump()))["valeur"];
  const Json vues = Json::parse(pont::appelerEnTexte("commandesDeLaListe", Json::array({commandes, groupes}).dump()))["valeur"];
  // The order of this list is the order of the call's parameters. The client and station rows are
  // still in d, which the loop above emptied only of its orders.
  return Json::array({vues, groupes, bons, d["clients"], d["stations"], d["transporteurs"], d["destinations"], d["produits"],
                      d["sommiers"], Json::array(), Json::array(), choix("", nullptr), AUJOURDHUI})
      .dump();
}

}  // namespace

static void LaListeDesBonsSansRecherche(benchmark::State& state) {
  const std::string arguments = argumentsDesBons(choix("", nullptr));
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("listeDesBons", arguments));
}
BENCHMARK(LaListeDesBonsSansRecherche)->Unit(benchmark::kMillisecond);

static void LaListeDesBonsAvecRechercheEtFiltre(benchmark::State& state) {
  // The text "kaloum" is found, but for the capital, in the station name of every row, so the
  // search alone drops little while client c7 keeps 334 notes of the 100 000 before the period is
  // applied.
  const std::string arguments = argumentsDesBons(choix("kaloum", "c7"));
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("listeDesBons", arguments));
}
BENCHMARK(LaListeDesBonsAvecRechercheEtFiltre)->Unit(benchmark::kMillisecond);

static void LaListeDesCommandes(benchmark::State& state) {
  // The two preparatory bridge calls are made in here, outside the loop, so only the list's own
  // call is timed.
  const std::string arguments = argumentsDesCommandes();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("listeDesCommandesDesRangees", arguments));
}
BENCHMARK(LaListeDesCommandes)->Unit(benchmark::kMillisecond);
