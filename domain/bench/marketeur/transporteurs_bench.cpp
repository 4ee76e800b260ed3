// What the carrier screens cost the worker over the company of a real size (see compagnie.h: 40 carriers,
// about 100 000 notes and their invoices): the carriers as the zone reads them, computed once per change of
// their tables; then the list's figures (once a day), a keystroke's rows, and the card of the busiest carrier;
// the carrier invoices as their zone reads them, a keystroke of their list, the new invoice form for the
// busiest carrier, one invoice's card over its own view and every note, and the phone's carrier invoices not paid.
#include <benchmark/benchmark.h>

#include "compagnie/lectures.h"
#include "compagnie/mesure.h"
#include "pont/appel.h"
#include "socle/periodes.h"
#include <map>
#include <stdexcept>
#include <string>

using namespace ambrelune;

namespace {

// Unwraps a bridge answer: "valeur" when "ok" is true, otherwise a runtime_error carrying the text
// of "erreur". The preparation below goes through it, so a failed call stops there instead of
// leaving the later benchmarks to measure over a missing value.
Json appel(std::string_view nom, const Json& arguments) {
  const Json reponse = pont::appeler(nom, arguments);
  if (!reponse["ok"].get<bool>()) throw std::runtime_error(reponse["erreur"].get<std::string>());
  return reponse["valeur"];
}

// Everything the benchmarks below share for one size of the company. Both argument arrays are
// positional, in the order their bridge function takes them, and some places are read again by
// index: arguments[0] holds the carriers and arguments[4] the sorted carrier invoices, so a change
// of order must be followed wherever they are used.
struct Transporteurs {
  Json arguments;  // the rows transporteursVus reads
  Json argumentsDesFactures;  // the rows facturesTransportVues reads
  Json facturesVues;
  Json vus;
  Json bons;
  std::string premier;  // the carrier with the most notes
};

// Builds the shared data on the first call for a diviseur and returns the kept entry afterwards.
// Google Benchmark may enter a benchmark function several times while it settles the number of
// iterations, and without the map each entry would compute the views again. The reference stays
// valid when another size is added, because a std::map does not move its elements.
const Transporteurs& transporteurs(int diviseur) {
  static std::map<int, Transporteurs> parTaille;
  auto [ou, nouveau] = parTaille.try_emplace(diviseur);
  if (!nouveau) return ou->second;
  const banc::Compagnie& c = banc::compagnie(diviseur);
  const banc::LecturesMarketeur& l = banc::lecturesMarketeur(diviseur);
  Json paiements = Json::array();
  for (const Json& p : c.table("paiements_factures")) {
    // The carriers' views get only payments of carrier invoices that are not cancelled; the table
    // also holds payments tied to other invoices, whose facture_transporteur_id is null.
    if (!p["facture_transporteur_id"].is_null() && p["annule_le"].is_null()) paiements.push_back(p);
  }
  Transporteurs& t = ou->second;
  t.bons = l.bonsVus;
  t.arguments = Json::array({c.table("transporteurs"), c.table("camions"), c.table("chauffeurs"), t.bons,
                             banc::triees(c.table("factures_transporteur"), {{"recue_le"}, {"numero"}}),
                             c.table("lignes_facture_transporteur"), paiements});
  t.vus = appel("transporteursVus", t.arguments);
  Json tousLesPaiements = Json::array();
  for (const Json& p : c.table("paiements_factures")) {
    // Unlike the first selection, this one keeps the cancelled payments too, so the two arrays
    // must not be merged into one.
    if (!p["facture_transporteur_id"].is_null()) tousLesPaiements.push_back(p);
  }
  // Takes the invoices already sorted by recue_le then numero from arguments[4], but sorts the
  // invoice lines by cree_le, where transporteursVus gets them in the table's own order.
  t.argumentsDesFactures = Json::array({t.arguments[4], banc::triees(c.table("lignes_facture_transporteur"), {{"cree_le"}}),
                                        tousLesPaiements, t.bons, c.table("transporteurs")});
  t.facturesVues = appel("facturesTransportVues", t.argumentsDesFactures);
  std::size_t plus = 0;
  for (const Json& v : t.vus) {
    // With >= the last of several equal carriers wins: counts of 3, 5 and 5 choose the third. It
    // also lets a carrier without notes be chosen while plus is still 0, so premier is filled as
    // soon as there is one view.
    if (v["bons"].size() >= plus) {
      plus = v["bons"].size();
      t.premier = v["transporteur"]["id"].get<std::string>();
    }
  }
  return t;
}

void transporteursVus(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  // Repeats the call that filled vus, with the same arguments: this is the cost of remaking the
  // views that the list, figures and card benchmarks take ready-made.
  banc::mesurerLAppel(state, "transporteursVus", t.arguments);
}

void chiffresDesTransporteurs(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "chiffresDesTransporteurs", Json::array({t.vus, t.bons, banc::AUJOURDHUI}));
}

void listeDesTransporteurs(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  const Json choix = {{"recherche", "transports"}, {"cle", "avec"}, {"paiement", nullptr}, {"factures", nullptr}};
  banc::mesurerLAppel(state, "listeDesTransporteurs", Json::array({t.vus, t.bons, choix}));
}

void ficheDuTransporteur(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "ficheDuTransporteur",
                      Json::array({t.vus, t.bons, Json::array(), Json::array(), t.premier, banc::AUJOURDHUI}));
}

void facturesDesTransporteursAuTelephone(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "facturesDesTransporteursAuTelephone", Json::array({t.facturesVues}));
}

void facturesTransportVues(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  banc::mesurerLAppel(state, "facturesTransportVues", t.argumentsDesFactures);
}

void listeDesFacturesTransport(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  const Json choix = {{"periode", socle::enJson(socle::periodeDesTroisDerniersMois(banc::AUJOURDHUI))},
                      {"recherche", "f"}, {"onglet", "toutes"}, {"transporteur", nullptr}, {"groupe", "transporteur"}};
  banc::mesurerLAppel(state, "listeDesFacturesTransport", Json::array({t.facturesVues, t.bons, choix}));
}

void saisieDeFactureTransport(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  Json actifs = Json::array();
  for (const Json& transporteur : t.arguments[0]) {
    // A null actif drops the carrier, while a null propre keeps it, since null differs from 1.
    // Both keys must be present in each row, which is read here as const.
    if (transporteur["actif"] == 1 && transporteur["propre"] != 1) actifs.push_back(transporteur);
  }
  banc::mesurerLAppel(state, "saisieDeFactureTransport", Json::array({t.facturesVues, t.bons, actifs, Json::array(), t.premier}));
}

void ficheDeLaFactureDuTransporteur(benchmark::State& state) {
  const Transporteurs& t = transporteurs(banc::diviseurDe(state));
  // Needs at least one invoice view, as back() has no meaning on an empty array. The card receives
  // this single view in an array of its own but still all the notes, and the id in choix comes
  // from the same view so that the two agree.
  const Json& vue = t.facturesVues.back();
  const Json choix = {{"id", vue["facture"]["id"]}, {"aujourdhui", banc::AUJOURDHUI}, {"prixDuGasoil", 1200000}, {"controleePar", nullptr}};
  banc::mesurerLAppel(state, "ficheDeLaFactureDuTransporteur", Json::array({Json::array({vue}), t.bons, choix}));
}

}  // namespace

BENCHMARK(ficheDeLaFactureDuTransporteur)->Apply(banc::pleineTaille);
BENCHMARK(saisieDeFactureTransport)->Apply(banc::pleineTaille);
// Each size has its own entry in the map, so the half-size run prepares and keeps a second set of
// data beside the full one.
BENCHMARK(facturesTransportVues)->Apply(banc::pleineEtDemiTaille);
BENCHMARK(facturesDesTransporteursAuTelephone)->Apply(banc::pleineTaille);
BENCHMARK(listeDesFacturesTransport)->Apply(banc::pleineTaille);
BENCHMARK(transporteursVus)->Apply(banc::pleineEtDemiTaille);
BENCHMARK(chiffresDesTransporteurs)->Apply(banc::pleineTaille);
BENCHMARK(listeDesTransporteurs)->Apply(banc::pleineTaille);
BENCHMARK(ficheDuTransporteur)->Apply(banc::pleineTaille);
