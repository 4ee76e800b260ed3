// What the marketer and station screens cost the worker over the company of a real size (see compagnie.h):
// the marketers and stations joined with every trip and invoice once per change of their tables
// (clientsDuTransport), then the list, the busiest marketer's card and a station's card, each one call of the
// bridge's registry with the arguments the worker hands it.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

Json argumentsDesClients(const banc::LecturesTransport& l) {
  const banc::Compagnie& c = l.compagnie;
  const Json rangees = banc::argumentsDe("facturesVues", l).at(0);
  static const Json factures = banc::appel(
      "facturesDeLaListe", Json::array({l.voyagesVus, rangees["factures"], rangees["lignes"], rangees["reglements"],
                                        l.marketeurs, Json::array({l.reglages}), Json::array(), Json::array()}));
  return Json::array({l.voyagesVus, factures, l.marketeurs, c.table("stations_livrees"),
                      banc::colonnes(c.table("depots"), {"id", "nom"}), c.table("destinations"), Json::array(),
                      Json::array({l.reglages}), Json::array(), Json::array()});
}

const Json& clientsVus(const banc::LecturesTransport& l) {
  static const Json vus = banc::appel("clientsDuTransport", argumentsDesClients(l));
  return vus;
}

void laJointureDesClients(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "clientsDuTransport", argumentsDesClients(l));
}

void laListeDesClients(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "listeDesMarketeursEtStations", Json::array({clientsVus(l)}));
}

// The marketer with the most notes.
void laFicheDuMarketeur(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  const Json* lePlusCharge = nullptr;
  for (const Json& m : clientsVus(l)["marketeurs"]) {
    if (!lePlusCharge || m["bons"].size() > (*lePlusCharge)["bons"].size()) lePlusCharge = &m;
  }
  banc::mesurerLAppel(state, "ficheDuMarketeurTransport",
                      Json::array({clientsVus(l), (*lePlusCharge)["id"], banc::AUJOURDHUI}));
}

void laFicheDeLaStation(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "ficheDeLaStationLivree",
                      Json::array({clientsVus(l), clientsVus(l)["stations"].at(0)["id"]}));
}

}  // namespace

BENCHMARK(laJointureDesClients)->Apply(banc::pleineTaille);
BENCHMARK(laListeDesClients)->Apply(banc::pleineTaille);
BENCHMARK(laFicheDuMarketeur)->Apply(banc::pleineTaille);
BENCHMARK(laFicheDeLaStation)->Apply(banc::pleineTaille);
