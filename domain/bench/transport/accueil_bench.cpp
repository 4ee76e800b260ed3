// What the haulier's home and header search cost the worker over 20 000 trips (the company of a real size,
// see compagnie.h, its trips repeated under new ids up to that count) and its invoices: the home's tiles and
// lines, the records made searchable once per change of their tables, then one query over them; each one call
// of the bridge's registry with the arguments the worker hands it.
#include <benchmark/benchmark.h>

#include <string>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

constexpr std::size_t VOYAGES = 20000;

// The trips as the lists read them, 20 000 of them.
const Json& voyages(const banc::LecturesTransport& l) {
  static const Json v = [&] {
    Json tous = l.voyagesVus;
    for (std::size_t i = 0; tous.size() < VOYAGES; ++i) {
      Json copie = l.voyagesVus.at(i % l.voyagesVus.size());
      copie["id"] = copie["id"].get<std::string>() + "-" + std::to_string(i);
      tous.push_back(std::move(copie));
    }
    return tous;
  }();
  return v;
}

const Json& factures(const banc::LecturesTransport& l) {
  static const Json f = [&] {
    const Json r = banc::argumentsDe("facturesVues", l).at(0);
    return banc::appel("facturesDeLaListe",
                       Json::array({l.voyagesVus, r["factures"], r["lignes"], r["reglements"], l.marketeurs,
                                    Json::array({l.reglages}), Json::array(), Json::array()}));
  }();
  return f;
}

Json argumentsDeLIndex(const banc::LecturesTransport& l) {
  const Json& c = l.compagnie.table("chauffeurs");
  return Json::array({voyages(l), factures(l), l.camions, c, l.marketeurs, l.compagnie.table("stations_livrees")});
}

void lAccueil(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "accueilTransport", Json::array({voyages(l), factures(l), banc::AUJOURDHUI}));
}

void lIndex(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "indexDeLaRecherche", argumentsDeLIndex(l));
}

void uneRecherche(benchmark::State& state, const char* q) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  static const Json index = banc::appel("indexDeLaRecherche", argumentsDeLIndex(l));
  banc::mesurerLAppel(state, "rechercheTransport", Json::array({index, q}));
}

}  // namespace

BENCHMARK(lAccueil)->Apply(banc::pleineTaille);
BENCHMARK(lIndex)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(uneRecherche, uneLettre, "a")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(uneRecherche, unNumero, "26/01")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(uneRecherche, rien, "zzz")->Apply(banc::pleineTaille);
