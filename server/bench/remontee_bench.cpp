// What an upload costs on the server: one lot of one write (a new client) replayed, stored and
// remembered in its own write transaction, through the handler in process, then over loopback HTTP as
// a device sends its queue, one lot per request, 10 000 in a row. Company files live in memory
// (/dev/shm) where the system offers it.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "hasard.h"
#include "http/cadre.h"
#include "societe_de_test.h"

using namespace ambrelune;
using namespace ambrelune::serveur;

namespace {

Json corpsDUnLot(std::int64_t numero, const std::string& abonneId) {
  const Json ecriture = {{"table", "clients"},
                         {"operation", "PUT"},
                         {"id", nouvelUuid()},
                         {"donnees",
                          {{"abonne_id", abonneId},
                           {"nom", "Station " + std::to_string(numero)},
                           {"genre", "station"},
                           {"actif", 1},
                           {"cree_le", "2026-11-09T09:58:00.000Z"}}}};
  const Json lot = {{"id", std::to_string(numero)}, {"ecritures", Json::array({ecriture})}};
  return {{"lots", Json::array({lot})}, {"dernierBon", nullptr}};
}

void compter(benchmark::State& state, std::int64_t acceptes) {
  if (acceptes != state.iterations()) state.SkipWithError("un lot n'a pas été accepté");
  state.SetItemsProcessed(state.iterations());  // lots per second of real time
}

}  // namespace

static void LotDansLeProcessus(benchmark::State& state) {
  SocieteDeTest societe;
  const std::string jeton = societe.jeton();
  std::int64_t numero = 0;
  std::int64_t acceptes = 0;
  for (auto _ : state) {
    const Reponse r = societe.appeler("POST", "/api/sync/remontee", corpsDUnLot(++numero, societe.abonneId), jeton);
    acceptes += r.statut == 200 && r.corps == R"({"resultats":[{"accepte":true}]})";
  }
  compter(state, acceptes);
}
BENCHMARK(LotDansLeProcessus)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void LotsParLeReseau(benchmark::State& state) {
  SocieteDeTest societe;
  const std::string jeton = societe.jeton();
  ReglagesDuCadre reglages;
  reglages.port = 0;
  Cadre cadre(societe.api, reglages);
  const int port = cadre.lier();
  std::thread fil([&] { cadre.servir(); });
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_default_headers(
      {{"Host", "keroval.localhost"}, {"X-Ambrelune-Version", "0.1.1"}, {"Authorization", "Bearer " + jeton}});

  std::int64_t numero = 0;
  std::int64_t acceptes = 0;
  for (auto _ : state) {
    const auto r = client.Post("/api/sync/remontee", corpsDUnLot(++numero, societe.abonneId).dump(), "application/json");
    acceptes += r && r->status == 200 && r->body == R"({"resultats":[{"accepte":true}]})";
  }
  compter(state, acceptes);
  cadre.arreter();
  fil.join();
}
BENCHMARK(LotsParLeReseau)->Unit(benchmark::kMicrosecond)->Iterations(10000)->UseRealTime();
