// What an account gesture costs on the server apart from password hashes (measured in sessions_bench):
// a deactivation and a reactivation through the API among `range(0)` accounts, each a manager's check,
// two transactions, a row change, a journal row and, for the deactivation, the closing of sessions.
#include <benchmark/benchmark.h>

#include "societe_de_test.h"
#include "stockage/lignes.h"

using namespace ambrelune::serveur;
using ambrelune::Json;

static void DesactivationEtReactivationParLApi(benchmark::State& state) {
  SocieteDeTest societe;
  const std::string jeton = societe.jeton();
  const std::string direction = societe.lire(
      [](Connexion& c) { return lireLignes(c, "profils", "fourni", "direction").at(0).at("id").get<std::string>(); });
  for (int i = 0; i < state.range(0); ++i) {
    const Json corps = {{"nom", "Personne " + std::to_string(i)},
                        {"telephone", std::to_string(620000000 + i)},
                        {"profilId", direction},
                        {"motDePasse", "provisoire-1"}};
    if (societe.appeler("POST", "/api/utilisateurs", corps, jeton).statut != 204) state.SkipWithError("création");
  }
  const std::string id = societe.lire([](Connexion& c) {
    return lireLignes(c, "utilisateurs", "telephone", "620000000").at(0).at("id").get<std::string>();
  });
  for (auto _ : state) {
    benchmark::DoNotOptimize(societe.appeler("POST", "/api/utilisateurs/" + id + "/desactiver", Json::object(), jeton));
    benchmark::DoNotOptimize(societe.appeler("POST", "/api/utilisateurs/" + id + "/reactiver", Json::object(), jeton));
  }
}
BENCHMARK(DesactivationEtReactivationParLApi)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);
