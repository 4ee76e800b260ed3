// What a sign-in and a session cost on the server: the Argon2id hash at the interactive limits (paid
// at each sign-in and password change), the bearer check every authenticated call makes, and a whole
// renewal through the API. Company files live in memory (/dev/shm) where the system offers it.
#include <benchmark/benchmark.h>

#include "api/session.h"
#include "societe_de_test.h"

using namespace ambrelune::serveur;

static void EmpreinteDUnMotDePasse(benchmark::State& state) {
  MotsDePasse motsDePasse(1);
  for (auto _ : state) benchmark::DoNotOptimize(motsDePasse.empreinte("mot-de-passe-1"));
}
BENCHMARK(EmpreinteDUnMotDePasse)->Unit(benchmark::kMillisecond)->Iterations(5);

static void VerificationALaConnexion(benchmark::State& state) {
  MotsDePasse motsDePasse(1);
  const std::string empreinte = motsDePasse.empreinte("mot-de-passe-1");
  for (auto _ : state) benchmark::DoNotOptimize(motsDePasse.verifier(empreinte, "mot-de-passe-1"));
}
BENCHMARK(VerificationALaConnexion)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bearer check (hash of the token, the session row, the account row) among `range(0)` sessions.
static void ControleDUneSession(benchmark::State& state) {
  SocieteDeTest societe;
  std::string jeton;
  for (int i = 0; i < state.range(0); ++i) jeton = societe.jeton();
  const Requete requete{"GET", "/api/auth/session", "keroval.localhost", "0.1.1", "Bearer " + jeton, ""};
  BaseSociete& base = *societe.annuaire.societe("keroval");
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        base.lire([&](Connexion& c) {
          return std::holds_alternative<Appelant>(authentifier(c, requete, societe.horloge.maintenant()));
        }));
  }
}
BENCHMARK(ControleDUneSession)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// GET /api/auth/session: the check, then one write transaction (expiry, device's last contact).
static void RenouvellementParLApi(benchmark::State& state) {
  SocieteDeTest societe;
  const std::string jeton = societe.jeton();
  for (auto _ : state) benchmark::DoNotOptimize(societe.appeler("GET", "/api/auth/session", nullptr, jeton));
}
BENCHMARK(RenouvellementParLApi)->Unit(benchmark::kMicrosecond);
