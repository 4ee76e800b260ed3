// What the haulier's phone screens cost the worker over the company of a real size (see compagnie.h): the home
// over every trip, invoice, driver and truck, a page of each trip list, and a page of the invoices grouped by
// month and by truck, each one call of the bridge's registry with the arguments the worker hands it.
#include <benchmark/benchmark.h>

#include <map>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

// The company's own rows (no carrier's driver or truck).
Json duTransporteur(const Json& lignes) {
  Json gardees = Json::array();
  for (const Json& l : lignes) {
    if (l.value("transporteur_id", Json()).is_null()) gardees.push_back(l);
  }
  return gardees;
}

// The reads the phone's screens follow, computed once per size as the worker keeps them.
struct LecturesDuTelephone {
  Json factures, chauffeurs, parc;

  explicit LecturesDuTelephone(const banc::LecturesTransport& l) {
    const banc::Compagnie& c = l.compagnie;
    const Json rangees = banc::argumentsDe("facturesVues", l).at(0);
    factures = banc::appel("facturesDeLaListe", Json::array({l.voyagesVus, rangees["factures"], rangees["lignes"], rangees["reglements"],
                                                             l.marketeurs, Json::array({l.reglages}), Json::array(), Json::array()}));
    const Json camions = duTransporteur(banc::triees(c.table("camions"), {{"immatriculation"}}));
    const Json chauffeursDuParc = duTransporteur(banc::triees(c.table("chauffeurs"), {{"nom"}}));
    chauffeurs = banc::appel("chauffeursVus",
                             Json::array({chauffeursDuParc, l.voyagesVus,
                                          banc::triees(c.table("reglements_chauffeur"), {{"date_reglement"}, {"cree_le"}}),
                                          c.table("lignes_reglement_chauffeur"), camions, Json::array(), Json::array({l.reglages}),
                                          banc::AUJOURDHUI}));
    parc = banc::appel("parcSansVoyages",
                       Json::array({banc::appel("parc", Json::array({camions, banc::triees(c.table("documents_camion"), {{"valable_jusquau"}}),
                                                                     chauffeursDuParc, l.voyagesVus, c.table("compartiments_camion"),
                                                                     c.table("lignes_baremage"), Json::array({l.reglages}),
                                                                     banc::AUJOURDHUI}))}));
  }
};

const LecturesDuTelephone& lecturesDuTelephone(int diviseur, const banc::LecturesTransport& l) {
  static std::map<int, LecturesDuTelephone> parTaille;
  return parTaille.try_emplace(diviseur, l).first->second;
}

void lAccueil(benchmark::State& state) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  const LecturesDuTelephone& t = lecturesDuTelephone(banc::diviseurDe(state), l);
  banc::mesurerLAppel(state, "accueilDuTelephone", Json::array({l.voyagesVus, t.factures, t.chauffeurs, t.parc, banc::AUJOURDHUI}));
}

void lesVoyages(benchmark::State& state, const char* liste) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "voyagesDuTelephone", Json::array({l.voyagesVus, liste, banc::AUJOURDHUI, 1}));
}

void lesFactures(benchmark::State& state, const char* grouper) {
  const banc::LecturesTransport& l = banc::lecturesTransport(banc::diviseurDe(state));
  const LecturesDuTelephone& t = lecturesDuTelephone(banc::diviseurDe(state), l);
  banc::mesurerLAppel(state, "facturesDuTelephone", Json::array({t.factures, l.voyagesVus, grouper, 1}));
}

}  // namespace

BENCHMARK(lAccueil)->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lesVoyages, enCours, "en_cours")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lesVoyages, termines, "termines")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lesFactures, parMois, "mois")->Apply(banc::pleineTaille);
BENCHMARK_CAPTURE(lesFactures, parCamion, "camion")->Apply(banc::pleineTaille);
