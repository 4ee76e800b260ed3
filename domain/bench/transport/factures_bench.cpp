// What the haulier's invoice screens cost the worker over the company of a real size (see compagnie.h): the
// invoices joined once per change of their tables (facturesDeLaListe), then each page of the list (a tab,
// a grouping), the new invoice's read of the trips and invoices, and one invoice's card and sheet, each
// one call of the bridge's registry with the arguments the worker hands it.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

// The rows facturesVues reads, as the page's read sends them.
const Json& rangees(const banc::LecturesTransport& l) {
  static const Json r = banc::argumentsDe("facturesVues", l).at(0);
  return r;
}

Json argumentsDeLaJointure(const banc::LecturesTransport& l) {
  const Json& r = rangees(l);
  return Json::array({l.voyagesVus, r["factures"], r["lignes"], r["reglements"], l.marketeurs,
                      Json::array({l.reglages}), Json::array(), Json::array()});
}

void laJointure(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "facturesDeLaListe", argumentsDeLaJointure(l));
}

void laPage(benchmark::State& state, const char* onglet, const char* grouper) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  static const Json factures = banc::appel("facturesDeLaListe", argumentsDeLaJointure(l));
  banc::mesurerLAppel(state, "pageDeLaListeDesFactures",
                      Json::array({factures, l.voyagesVus, {{"onglet", onglet}, {"grouper", grouper}}, 1}));
}

void laFiche(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  static const Json factures = banc::appel("facturesDeLaListe", argumentsDeLaJointure(l));
  const Json& derniere = factures.at(factures.size() - 1);
  banc::mesurerLAppel(
      state, "ficheDeLaFactureTransport",
      Json::array({factures, Json::array({l.reglages}), derniere.at("id"), banc::AUJOURDHUI, "Transports"}));
}

void laNouvelleFacture(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  const Json& r = rangees(l);
  banc::mesurerLAppel(state, "nouvelleFacture",
                      Json::array({l.voyagesVus, r["factures"], l.marketeurs, Json::array({l.reglages}), Json::array(),
                                   Json::array(), nullptr}));
}

}  // namespace

BENCHMARK(laJointure)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(laPage, toutesParMois, "toutes", "mois")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(laPage, aRecevoirParMarketeur, "a_recevoir", "marketeur")->Apply(banc::pleineTaille);
BENCHMARK(laNouvelleFacture)->Apply(banc::pleineTaille);
BENCHMARK(laFiche)->Apply(banc::pleineTaille);
