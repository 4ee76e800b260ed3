// The replay of one typical write, what every local write and every uploaded write pays before any rule
// of a business module: the common checks, the rights of a person read from the company's rows, then the
// table's rule (here a profile's, which reads the company's other profiles and their accounts).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "socle/lecteur_memoire.h"
#include "socle/profils.h"
#include "socle/regles.h"
#include "socle/rejouer.h"

namespace {

using namespace ambrelune;
using namespace ambrelune::socle;

constexpr const char* SOCIETE = "a0000000-0000-4000-8000-000000000001";

std::string uuid(int n) {
  char texte[37];
  std::snprintf(texte, sizeof texte, "00000000-0000-4000-8000-%012d", n);
  return texte;
}

// A company of 6 profiles and 30 people, and 200 clients.
LecteurMemoire societe() {
  LecteurMemoire lecteur;
  const auto fournis = profilsFournis({true, true});
  for (std::size_t i = 0; i < fournis.size(); ++i) {
    lecteur.avec("profils", {{"id", uuid(100 + static_cast<int>(i))}, {"abonne_id", SOCIETE},
                             {"nom", fournis[i].nom}, {"fourni", fournis[i].fourni},
                             {"zones", zonesEnJson(fournis[i].droits).dump()},
                             {"gestes", gestesEnJson(fournis[i].droits).dump()}});
  }
  for (int i = 0; i < 30; ++i) {
    lecteur.avec("utilisateurs", {{"id", uuid(200 + i)}, {"abonne_id", SOCIETE}, {"actif", 1},
                                  {"profil_id", uuid(100 + i % static_cast<int>(fournis.size()))}});
  }
  for (int i = 0; i < 200; ++i) {
    lecteur.avec("clients", {{"id", uuid(1000 + i)}, {"abonne_id", SOCIETE}, {"nom", "Client " + std::to_string(i)},
                             {"genre", "station"}, {"actif", 1}, {"cree_le", "2026-11-09T10:52:00Z"}});
  }
  return lecteur;
}

void RejouerUnChangementDeClient(benchmark::State& state) {
  const LecteurMemoire lecteur = societe();
  const ContexteEcriture contexte{SOCIETE, uuid(201), uuid(900), false, "2026-11-09T10:52:00Z"};
  const Ecriture ecriture{"clients", "PATCH", uuid(1100), {{"telephone", "620000000"}, {"plafond_credit", 5000000}}};
  for (auto _ : state) benchmark::DoNotOptimize(rejouer(ecriture, lecteur, contexte, REGLES()));
}
BENCHMARK(RejouerUnChangementDeClient);

void RejouerUnProfilRenomme(benchmark::State& state) {
  const LecteurMemoire lecteur = societe();
  const ContexteEcriture contexte{SOCIETE, uuid(200), uuid(900), false, "2026-11-09T10:52:00Z"};
  const Ecriture ecriture{"profils", "PATCH", uuid(102), {{"nom", "Comptabilité"}, {"gestes", "[]"}}};
  for (auto _ : state) benchmark::DoNotOptimize(rejouer(ecriture, lecteur, contexte, REGLES()));
}
BENCHMARK(RejouerUnProfilRenomme);

}  // namespace
