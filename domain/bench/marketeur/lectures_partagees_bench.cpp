// What each of the marketer's shared reads costs the domain over the company of a real size (see
// compagnie.h), one call of the bridge's registry with the arguments the page sends, already read: the
// notes' full numbers and order, the orders' states, the sommiers' balances, the supply files awaiting
// theirs, the depot operator's gaps, the client invoices with their notes, the note → invoice map, the
// withheld counter-fills, every client as the screens see it, the unpaid sales on credit of the day, the
// stations' most frequent destinations, the alerts of the day and the menu's counters. The heaviest also at
// half the size, to show how they grow.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"
#include "pont/registre.h"

using namespace ambrelune;

namespace {

void lecture(benchmark::State& state, std::string_view nom) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  banc::mesurerLAppel(state, nom, banc::argumentsDe(nom, l));
}

// What the database worker keeps for the note list: the list's columns of every note, handed over to
// the function that answers them again in reading order with their full numbers (no copy of the rows).
void lignesDesBonsVus(benchmark::State& state) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  Json colonnesLues = banc::colonnes(l.compagnie.table("bons_livraison"), banc::COLONNES_DE_LA_LISTE);
  for (Json& bon : colonnesLues) bon.erase("numeroComplet");
  const Json lues = Json::array({std::move(colonnesLues), Json::array({l.reglages})});
  const pont::QuiPrend& prend = *pont::registre().trouverQuiPrend("lignesDesBonsVus");
  Json arguments;
  const auto calcul = [&] { benchmark::DoNotOptimize(prend.fonction(arguments)); };
  for (auto _ : state) {
    state.PauseTiming();
    arguments = lues;
    state.ResumeTiming();
    calcul();
  }
  arguments = lues;
  state.counters["pic"] = benchmark::Counter(static_cast<double>(banc::picMemoire(calcul)), benchmark::Counter::kDefaults,
                                             benchmark::Counter::kIs1024);
}

}  // namespace

BENCHMARK(lignesDesBonsVus)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, bonsVus, "bonsVus")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, commandesAServirEnLignes, "commandesAServirEnLignes")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, sommiersVus, "sommiersVus")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, dossiersEnAttente, "dossiersEnAttente")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, ecartsSgp, "ecartsSgp")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesDuClientEntree, "facturesDuClientEntree")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, facturesDesBons, "facturesDesBons")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, contrePleinsRetenus, "contrePleinsRetenus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, clientsVus, "clientsVus")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, creditsDuJour, "creditsDuJour")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, pourLEcheance, "pourLEcheance")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, destinationsFrequentes, "destinationsFrequentes")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, alertesMarketeur, "alertesMarketeur")->Apply(banc::pleineEtDemiTaille);
BENCHMARK_CAPTURE(lecture, commandesAServir, "commandesAServir")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, bonsAFaireAvancer, "bonsAFaireAvancer")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesAControler, "facturesAControler")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, facturesEnRetard, "facturesEnRetard")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lecture, sommiersEnAlerte, "sommiersEnAlerte")->Apply(banc::pleineTaille);
