// What the marketer's phone home and money screens cost the worker over the company of a real size (see
// compagnie.h): the notes in progress as phone lines over every note, the received invoices due by the
// reminder's limit from their rows and payments, and what the clients owe over the client list's clients.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"

using namespace ambrelune;

namespace {

void bonsEnCoursAuTelephone(benchmark::State& state) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "bonsEnCoursAuTelephone", Json::array({l.bonsVus, banc::AUJOURDHUI}));
}

void facturesProchesAuTelephone(benchmark::State& state) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  const banc::Compagnie& c = l.compagnie;
  Json paiements = Json::array();
  for (const Json& p : banc::triees(c.table("paiements_factures"), {{"date_paiement"}, {"cree_le"}})) {
    if (!p["facture_recue_id"].is_null()) paiements.push_back(p);
  }
  banc::mesurerLAppel(state, "facturesProchesAuTelephone",
                      Json::array({banc::triees(c.table("factures_recues"), {{"datee_du"}}), std::move(paiements),
                                   Json::array({l.reglages}), banc::AUJOURDHUI}));
}

void soldesDusAuTelephone(benchmark::State& state) {
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(banc::diviseurDe(state));
  const Json vus = banc::appel("clientsDeLaListe", banc::argumentsDe("clientsDeLaListe", l));
  banc::mesurerLAppel(state, "soldesDusAuTelephone", Json::array({vus}));
}

}  // namespace

BENCHMARK(bonsEnCoursAuTelephone)->Apply(banc::pleineTaille);
BENCHMARK(facturesProchesAuTelephone)->Apply(banc::pleineTaille);
BENCHMARK(soldesDusAuTelephone)->Apply(banc::pleineTaille);
