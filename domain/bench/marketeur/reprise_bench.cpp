// What the take-over screen reads over the company of a real size (see compagnie.h), one call of the
// bridge's registry with the rows the database worker hands over: the keys of the notes and received
// invoices already there, and the note imports, every note taken over in imports of 2 000.
#include <benchmark/benchmark.h>

#include <string>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

void clesDejaDansAmbrelune(benchmark::State& state) {
  const banc::Compagnie& c = banc::lecturesMarketeur(banc::diviseurDe(state)).compagnie;
  banc::mesurerLAppel(state, "clesDejaDansAmbrelune",
                      Json::array({banc::colonnes(c.table("bons_livraison"), {"annee", "numero"}),
                                   banc::colonnes(c.table("factures_recues"), {"emetteur", "numero"})}));
}

void reprisesDeBons(benchmark::State& state) {
  const banc::Compagnie& c = banc::lecturesMarketeur(banc::diviseurDe(state)).compagnie;
  Json bons = banc::colonnes(c.table("bons_livraison"), {"annee", "numero", "prefixe"});
  for (std::size_t i = 0; i < bons.size(); ++i) {
    bons[i]["reprise_id"] = "reprise-" + std::to_string(i / 2000);
    bons[i]["repris_le"] = "2026-01-" + std::to_string(10 + i / 20000) + "T08:00:00Z";
    bons[i]["cite"] = i % 7 == 0;
  }
  banc::mesurerLAppel(state, "reprisesDeBons", Json::array({std::move(bons)}));
}

}  // namespace

BENCHMARK(clesDejaDansAmbrelune)->Apply(banc::pleineTaille);
BENCHMARK(reprisesDeBons)->Apply(banc::pleineTaille);
