// What the sync stream costs: a device's first full download of a company holding 100 000 rows, over
// loopback, applied into its local database; and the delay between a lot written on one device and its
// arrival on another (the upload, the commit, the stream, the apply). Files live in memory (/dev/shm)
// where the system offers it.
#include <benchmark/benchmark.h>

#include <thread>

#include "client_de_synchro.h"
#include "hasard.h"
#include "http/cadre.h"
#include "societe_de_test.h"
#include "stockage/lignes.h"

using namespace ambrelune;
using namespace ambrelune::serveur;
using namespace std::chrono_literals;

namespace {

constexpr const char* HOTE = "keroval.localhost";

Json client(const std::string& abonneId, std::int64_t numero) {
  return {{"id", nouvelUuid()},
          {"abonne_id", abonneId},
          {"nom", "Station " + std::to_string(numero)},
          {"genre", "station"},
          {"telephone", "622000111"},
          {"actif", 1},
          {"cree_le", "2026-11-09T09:58:00.000Z"}};
}

// The company's server on a loopback port, in this process.
struct ServeurDeBanc {
  ServeurDeBanc() : cadre(societe.api, reglages()), port(cadre.lier()), fil([this] { cadre.servir(); }) {}
  ~ServeurDeBanc() {
    cadre.arreter();
    fil.join();
  }
  static ReglagesDuCadre reglages() {
    ReglagesDuCadre r;
    r.port = 0;
    return r;
  }
  std::unique_ptr<ClientDeSynchro> brancher(localdb::Base& base, const std::string& jeton) {
    const std::string adresse = "http://127.0.0.1:" + std::to_string(port);
    return std::make_unique<ClientDeSynchro>(base, ReglagesDuClient{adresse, adresse, HOTE, jeton}, horloge);
  }

  SocieteDeTest societe;
  HorlogeReglable horloge;
  Cadre cadre;
  int port;
  std::thread fil;
};

// Turns until `fait`, waiting for the network between turns; the clock moves by the upload spacing.
void tournerJusqua(ServeurDeBanc& serveur, std::initializer_list<ClientDeSynchro*> clients,
                   const std::function<bool()>& fait) {
  while (true) {
    for (ClientDeSynchro* c : clients) c->tourner();
    if (fait()) return;
    serveur.horloge.avancer(ESPACEMENT_DES_ENVOIS);
    for (ClientDeSynchro* c : clients) c->attendreLeReseau(1ms);
  }
}

}  // namespace

static void PremiereDescenteDe100000Lignes(benchmark::State& state) {
  ServeurDeBanc serveur;
  const std::string jeton = serveur.societe.jeton();
  serveur.societe.annuaire.societe("keroval")->ecrire([&](Connexion& c) {
    for (std::int64_t i = 0; i < 100000; ++i)
      creerLigne(c, "clients", client(serveur.societe.abonneId, i), "2026-11-09T10:00:00.000Z");
  });
  std::int64_t numero = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto fichier = serveur.societe.dossier.chemin() / ("appareil-" + std::to_string(++numero) + ".db");
    {
      localdb::Base base(fichier.string());
      state.ResumeTiming();
      auto client = serveur.brancher(base, jeton);
      tournerJusqua(serveur, {client.get()}, [&] { return base.etat().premiereDescenteFaite; });
      state.PauseTiming();
      if (base.lire("SELECT count(*) AS n FROM clients", Json::array())[0]["n"] != 100000) {
        state.SkipWithError("la descente est incomplète");
      }
    }
    std::filesystem::remove(fichier);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 100000);  // rows per second
}
BENCHMARK(PremiereDescenteDe100000Lignes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

static void DUnAppareilALAutre(benchmark::State& state) {
  ServeurDeBanc serveur;
  localdb::Base a((serveur.societe.dossier.chemin() / "a.db").string());
  localdb::Base b((serveur.societe.dossier.chemin() / "b.db").string());
  auto clientA = serveur.brancher(a, serveur.societe.jeton(MOT_DE_PASSE, POSTE, "poste"));
  auto clientB = serveur.brancher(b, serveur.societe.jeton(MOT_DE_PASSE, TELEPHONE_PORTABLE, "telephone"));
  tournerJusqua(serveur, {clientA.get(), clientB.get()},
                [&] { return a.etat().premiereDescenteFaite && b.etat().premiereDescenteFaite; });
  std::int64_t numero = 0;
  for (auto _ : state) {
    Json ligne = client(serveur.societe.abonneId, ++numero);
    const std::string id = ligne["id"];
    ligne.erase("id");
    const auto resultat = a.ecrire({{"clients", "PUT", id, ligne}},
                                   {serveur.societe.abonneId, std::nullopt, POSTE, false, "2026-11-09T10:00:00.000Z"});
    if (resultat.refus) state.SkipWithError(resultat.refus->message.c_str());
    tournerJusqua(serveur, {clientA.get(), clientB.get()},
                  [&] { return !b.lire("SELECT 1 FROM clients WHERE id = ?", Json::array({id})).empty(); });
  }
}
BENCHMARK(DUnAppareilALAutre)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
