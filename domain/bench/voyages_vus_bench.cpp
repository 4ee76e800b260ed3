// What the haulier's trip and invoice reads cost over several years of a busy haulier: 20 000 trips (a
// run of two notes in ten, two voucher stages each), 3 000 invoices of six notes with one payment each,
// 40 trucks, 60 drivers, 30 marketers and 200 stations. Each is one call across the bridge, as each
// answer of the live queries makes it: rows in, every trip or invoice as the screens see it out. The trip
// list as the worker computes it: the trips joined once per change of their tables, then each keystroke's
// page (a search and a truck filter over the three months), its answer written as it crosses to the page.
// The drivers as the worker computes them from those trips, and their list; the fleet, likewise.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>

#include "pont/appel.h"
#include "pont/registre.h"
#include "socle/dates.h"
#include "socle/periodes.h"

using namespace ambrelune;

namespace {

constexpr int VOYAGES = 20000;
constexpr int FACTURES = 3000;
constexpr int PAR_FACTURE = 6;

std::string id(const char* prefixe, int rang) { return prefixe + std::to_string(rang); }
std::string jour(int rang) { return *socle::ajouterJours("2022-01-01", rang * 1800 / VOYAGES); }

Json voyage(int v) {
  const bool livre = v < VOYAGES - 40;
  return {{"id", id("v", v)},
          {"abonne_id", "a"},
          {"marketeur_client_id", id("m", v % 30)},
          {"numero_bon", "KVR/" + std::to_string(22 + v / 5000) + "/" + std::to_string(v % 5000)},
          {"bon_livraison_id", nullptr},
          {"date_bon", jour(v)},
          {"station_id", id("s", v % 200)},
          {"destination_id", id("d", v % 8)},
          {"depot_id", "depot"},
          {"produit_id", v % 2 ? "gasoil" : "essence"},
          {"litres_bon", 33000},
          {"camion_id", id("c", v % 40)},
          {"chauffeur_id", id("ch", v % 60)},
          {"depart_prevu_le", nullptr},
          {"tarif_destination", 18000},
          {"trajet_id", v % 10 == 1 ? Json(id("v", v - 1)) : Json()},
          {"forfait_litres", 400},
          {"forfait_prix_litre", 1125000},
          {"forfait_frais_route", 300000},
          {"carburant_en", "bons"},
          {"prime", 100000},
          {"frais_mission", 0},
          {"frais_au", "forfait"},
          {"avance", 0},
          {"frais_reels", nullptr},
          {"charge_litres", livre ? Json(33000) : Json()},
          {"charge_le", livre ? Json(jour(v)) : Json()},
          {"depote_litres", livre ? Json(32950) : Json()},
          {"depote_le", livre ? Json(jour(v)) : Json()},
          {"contre_plein_litres", livre ? Json(50) : Json()},
          {"contre_plein_regle_sur_place", 0},
          {"bon_signe", livre ? 1 : 0},
          {"retour_remis_le", livre ? Json(jour(v)) : Json()},
          {"annule_le", v % 97 == 0 ? Json("2024-01-01T00:00:00.000Z") : Json()},
          {"cree_le", jour(v) + "T08:00:00.000Z"}};
}

// The rows the live queries answer, as voyagesVus reads them; `reglements` holds every payment.
Json lignes() {
  Json d = {{"aujourdhui", "2026-11-09"},
            {"reglages", {{"id", "a"}, {"cle_tva", 1}, {"retour_en_retard_jours", 7}}},
            {"voyages", Json::array()}, {"etapes", Json::array()}, {"lignes", Json::array()},
            {"factures", Json::array()}, {"reglements", Json::array()}, {"stations", Json::array()},
            {"destinations", Json::array()}, {"camions", Json::array()}, {"chauffeurs", Json::array()},
            {"marketeurs", Json::array()}};
  for (int v = VOYAGES - 1; v >= 0; --v) {
    d["voyages"].push_back(voyage(v));
    for (int r = 1; r <= 2; ++r) {
      d["etapes"].push_back({{"id", id("e", v * 2 + r)}, {"voyage_id", id("v", v)}, {"rang", r}, {"libelle", "Kindia"},
                             {"litres", 200}});
    }
  }
  for (int f = 0; f < FACTURES; ++f) {
    const int premier = f * PAR_FACTURE;
    d["factures"].push_back({{"id", id("f", f)}, {"marketeur_client_id", id("m", premier % 30)},
                             {"numero", "VQM-" + std::to_string(f + 1)}, {"datee_du", jour(premier + 10)},
                             {"remise_le", jour(premier + 12)}, {"annule_le", nullptr}});
    for (int k = 0; k < PAR_FACTURE; ++k) {
      d["lignes"].push_back({{"id", id("l", premier + k)}, {"facture_id", id("f", f)}, {"voyage_id", id("v", premier + k * 30)}});
    }
    d["reglements"].push_back({{"id", id("r", f)}, {"facture_id", id("f", f)}, {"montant", 5000000},
                               {"date_reglement", jour(premier + 20)}, {"annule_le", nullptr}});
  }
  for (int s = 0; s < 200; ++s) d["stations"].push_back({{"id", id("s", s)}, {"nom", "Station de Coyah"}});
  for (int n = 0; n < 8; ++n) d["destinations"].push_back({{"id", id("d", n)}, {"nom", "Coyah"}, {"tarif", 18000}});
  for (int c = 0; c < 40; ++c) d["camions"].push_back({{"id", id("c", c)}, {"immatriculation", "RC 4521 AE"}});
  for (int c = 0; c < 60; ++c) d["chauffeurs"].push_back({{"id", id("ch", c)}, {"nom", "Mamadou Diallo"}});
  for (int m = 0; m < 30; ++m) {
    d["marketeurs"].push_back({{"id", id("m", m)}, {"nom", "Kaloum Pétrole"}, {"prix_contre_plein", 1125000}, {"propre", 0}});
  }
  return d;
}

}  // namespace

static void LesVoyagesVusEnUnAppel(benchmark::State& state) {
  const std::string arguments = Json::array({lignes()}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("voyagesVus", arguments));
}
BENCHMARK(LesVoyagesVusEnUnAppel)->Unit(benchmark::kMillisecond);

static void LesFacturesVuesEnUnAppel(benchmark::State& state) {
  const Json d = lignes();
  const Json vus = pont::appeler("voyagesVus", Json::array({d})).at("valeur");
  const std::string arguments = Json::array({{{"factures", d["factures"]},
                                              {"lignes", d["lignes"]},
                                              {"reglements", d["reglements"]},
                                              {"voyages", vus},
                                              {"reglages", d["reglages"]},
                                              {"marketeurs", d["marketeurs"]}}})
                                    .dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("facturesVues", arguments));
}
BENCHMARK(LesFacturesVuesEnUnAppel)->Unit(benchmark::kMillisecond);

namespace {

// The list's arguments as the worker hands them to voyagesDeLaListe: the statements' rows, then the day.
Json rangeesDeLaListe(const Json& d) {
  Json recus = Json::array();
  for (const Json& r : d["reglements"]) recus.push_back({{"facture_id", r["facture_id"]}, {"montant", r["montant"]}});
  return Json::array({d["voyages"], d["lignes"], d["factures"], recus, d["stations"], d["destinations"], d["camions"],
                      d["chauffeurs"], d["marketeurs"], Json::array({d["reglages"]}), Json::array(), Json::array(),
                      d["aujourdhui"]});
}

const pont::Fonction& fonction(const char* nom) { return *pont::registre().trouver(nom); }

}  // namespace

static void LesVoyagesDeLaListeAChaqueChangement(benchmark::State& state) {
  const Json arguments = rangeesDeLaListe(lignes());
  const pont::Fonction& joindre = fonction("voyagesDeLaListe");
  for (auto _ : state) benchmark::DoNotOptimize(joindre(arguments));
}
BENCHMARK(LesVoyagesDeLaListeAChaqueChangement)->Unit(benchmark::kMillisecond);

void laPageDesVoyages(benchmark::State& state, const char* recherche, const char* camion) {
  const Json d = lignes();
  const Json vus = fonction("voyagesDeLaListe")(rangeesDeLaListe(d));
  const Json choix = {{"periode", socle::enJson(socle::periodeDesTroisDerniersMois("2026-11-09"))},
                      {"recherche", recherche}, {"onglet", "tous"}, {"camion", camion ? Json(camion) : Json()},
                      {"chauffeur", nullptr}, {"destination", nullptr}};
  const Json arguments = Json::array({vus, choix, d["aujourdhui"], 1});
  const pont::Fonction& page = fonction("pageDeLaListeDesVoyages");
  for (auto _ : state) benchmark::DoNotOptimize(page(arguments).dump());
}

// A keystroke with a search and a truck filter; with the search alone, every trip's six texts are read.
BENCHMARK_CAPTURE(laPageDesVoyages, avecRechercheEtFiltre, "kvr/26", "c7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(laPageDesVoyages, avecRechercheSeule, "coyah", nullptr)->Unit(benchmark::kMillisecond);

// The new trip form's read of the trips, in the worker over the list's trips: the trucks and drivers on the
// road and the head of the run the note joins.
static void LesVoyagesDuNouveauVoyage(benchmark::State& state) {
  const Json vus = fonction("voyagesDeLaListe")(rangeesDeLaListe(lignes()));
  const Json arguments = Json::array({vus, vus.at(vus.size() / 2).at("id")});
  const pont::Fonction& lire = fonction("voyagesDuNouveauVoyage");
  for (auto _ : state) benchmark::DoNotOptimize(lire(arguments).dump());
}
BENCHMARK(LesVoyagesDuNouveauVoyage)->Unit(benchmark::kMillisecond);

// The haulier's menu in the worker over the list's trips: its two counters, and the trips awaiting their
// return slip that the alerts read.
void leMenuDesVoyages(benchmark::State& state, const char* nom) {
  const Json arguments = Json::array({fonction("voyagesDeLaListe")(rangeesDeLaListe(lignes()))});
  const pont::Fonction& lire = fonction(nom);
  for (auto _ : state) benchmark::DoNotOptimize(lire(arguments).dump());
}
BENCHMARK_CAPTURE(leMenuDesVoyages, compteursDesVoyages, "compteursDesVoyages")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(leMenuDesVoyages, voyagesDesAlertes, "voyagesDesAlertes")->Unit(benchmark::kMillisecond);

// The travel-costs screen's two reads computed in the worker: each allowance line's trips, and what each
// of 20 fuel stations is owed for the vouchers of every stage, less 500 payments.
static void LesVoyagesDesForfaitsEnUnAppel(benchmark::State& state) {
  const std::string arguments = Json::array({lignes()["voyages"]}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("voyagesDesForfaits", arguments));
}
BENCHMARK(LesVoyagesDesForfaitsEnUnAppel)->Unit(benchmark::kMillisecond);

static void LesBonsDesStationsEnUnAppel(benchmark::State& state) {
  Json d = lignes();
  for (Json& e : d["etapes"]) e["station_carburant_id"] = id("sc", e["rang"].get<int>() * 7 % 20);
  Json paiements = Json::array();
  for (int p = 0; p < 500; ++p) {
    paiements.push_back({{"station_carburant_id", id("sc", p % 20)}, {"montant", 1000000}, {"annule_le", nullptr}});
  }
  const std::string arguments = Json::array({d["voyages"], d["etapes"], paiements}).dump();
  for (auto _ : state) benchmark::DoNotOptimize(pont::appelerEnTexte("bonsDesStationsDesVoyages", arguments));
}
BENCHMARK(LesBonsDesStationsEnUnAppel)->Unit(benchmark::kMillisecond);

// The trip card's read in the worker: the rows its statements give for one invoiced trip of a run (the
// trip, its run and its invoice's trips, its stages, the invoice with its lines and payments) beside the
// small tables read whole, joined into the trip and what its invoice is still to receive.
static void LaFicheDuVoyage(benchmark::State& state) {
  const Json d = lignes();
  const Json& ligne = d["lignes"].at(d["lignes"].size() / 2);
  const Json factureId = ligne["facture_id"];
  const Json voyageId = ligne["voyage_id"];
  auto de = [](const Json& rangees, auto garder) {
    Json gardees = Json::array();
    for (const Json& r : rangees) {
      if (garder(r)) gardees.push_back(r);
    }
    return gardees;
  };
  const Json lignesDeLaFacture = de(d["lignes"], [&](const Json& l) { return l["facture_id"] == factureId; });
  const Json voyages = de(d["voyages"], [&](const Json& v) {
    const bool duTrajet = v["id"] == voyageId || v["trajet_id"] == voyageId;
    return duTrajet || std::any_of(lignesDeLaFacture.begin(), lignesDeLaFacture.end(), [&](const Json& l) { return l["voyage_id"] == v["id"]; });
  });
  Json recus = Json::array();
  for (const Json& r : de(d["reglements"], [&](const Json& r) { return r["facture_id"] == factureId; })) {
    recus.push_back({{"facture_id", r["facture_id"]}, {"montant", r["montant"]}});
  }
  const Json arguments = Json::array({voyages, lignesDeLaFacture, de(d["factures"], [&](const Json& f) { return f["id"] == factureId; }),
                                      recus, d["stations"], d["destinations"], d["camions"], d["chauffeurs"], d["marketeurs"],
                                      Json::array({d["reglages"]}), Json::array(), Json::array(),
                                      de(d["etapes"], [&](const Json& e) { return e["voyage_id"] == voyageId; }), d["aujourdhui"],
                                      voyageId});
  const pont::Fonction& fiche = fonction("ficheDuVoyage");
  for (auto _ : state) benchmark::DoNotOptimize(fiche(arguments).dump());
}
BENCHMARK(LaFicheDuVoyage)->Unit(benchmark::kMillisecond);

// The drivers computed in the worker: the 60 drivers with every trip, 20 000 settlement lines (each
// delivered trip settled once, five to a settlement) and the settlements, then the list over them.
namespace {

Json rangeesDesChauffeurs(const Json& d) {
  const Json vus = fonction("voyagesDeLaListe")(rangeesDeLaListe(d));
  Json chauffeurs = Json::array();
  for (int c = 0; c < 60; ++c) {
    chauffeurs.push_back({{"id", id("ch", c)}, {"transporteur_id", nullptr}, {"nom", "Mamadou Diallo"},
                          {"telephone", "622123456"}, {"permis", "GN-1"}, {"permis_categorie", "C"},
                          {"permis_valable_jusquau", jour(c * 300)}, {"camion_habituel_id", id("c", c % 40)},
                          {"mode_paie", c % 3 ? "prime" : "salaire"}, {"salaire_mensuel", 1500000}, {"actif", 1}});
  }
  Json reglements = Json::array();
  Json lignes = Json::array();
  for (int v = 0; v < VOYAGES - 40; v += 5) {
    const std::string reglement = id("rc", v);
    reglements.push_back({{"id", reglement}, {"chauffeur_id", id("ch", v % 60)}, {"date_reglement", jour(v + 4)},
                          {"salaire_mois", nullptr}, {"verse", 400000}, {"solde_reporte", 0},
                          {"cree_le", jour(v + 4) + "T09:00:00.000Z"}});
    for (int k = 0; k < 5; ++k) {
      lignes.push_back({{"id", id("lr", v + k)}, {"reglement_id", reglement}, {"voyage_id", id("v", v + k)},
                        {"du", 100000}, {"frais_reels", 0}, {"retenu", 585000}, {"retenu_litres", 50}});
    }
  }
  Json paie = Json::array();
  for (int n = 0; n < 8; ++n) {
    paie.push_back({{"destination_id", id("d", n)}, {"destination", "Coyah"}, {"prime", 100000}, {"frais_mission", 20000}});
  }
  return Json::array({chauffeurs, vus, reglements, lignes, d["camions"], paie, Json::array({d["reglages"]}), d["aujourdhui"]});
}

}  // namespace

static void LesChauffeursVusAChaqueChangement(benchmark::State& state) {
  const Json arguments = rangeesDesChauffeurs(lignes());
  const pont::Fonction& joindre = fonction("chauffeursVus");
  for (auto _ : state) benchmark::DoNotOptimize(joindre(arguments));
}
BENCHMARK(LesChauffeursVusAChaqueChangement)->Unit(benchmark::kMillisecond);

static void LaListeDesChauffeurs(benchmark::State& state) {
  const Json vus = fonction("chauffeursVus")(rangeesDesChauffeurs(lignes()));
  const Json arguments = Json::array({vus, "2026-11-09"});
  const pont::Fonction& liste = fonction("listeDesChauffeurs");
  for (auto _ : state) benchmark::DoNotOptimize(liste(arguments).dump());
}
BENCHMARK(LaListeDesChauffeurs)->Unit(benchmark::kMillisecond);

// Settling one driver's statement, computed on the page at each tick or keystroke: his screen once, then the
// amount for every trip to settle ticked, over a driver of a company's size (some 330 trips).
static void LeMontantDuReglementAChaqueTouche(benchmark::State& state) {
  const Json vus = fonction("chauffeursVus")(rangeesDesChauffeurs(lignes()));
  const Json& chauffeur = vus["chauffeurs"][1];
  Json coches = Json::array();
  for (const Json& l : chauffeur["decompte"]["aRegler"]) coches.push_back(l["voyage"]["id"]);
  const Json arguments = Json::array({chauffeur, {{"voyages", coches}, {"salaire", false}, {"verse", "150 000"}}});
  const pont::Fonction& montant = fonction("montantDuReglement");
  benchmark::DoNotOptimize(fonction("ecranReglerLeDecompte")(Json::array({chauffeur})));
  for (auto _ : state) benchmark::DoNotOptimize(montant(arguments).dump());
  state.counters["voyages"] = static_cast<double>(chauffeur["voyages"].size());
  state.counters["coches"] = static_cast<double>(coches.size());
}
BENCHMARK(LeMontantDuReglementAChaqueTouche)->Unit(benchmark::kMillisecond);

// The fleet computed in the worker: 40 trucks with three papers and three compartments of 30 gauge lines
// each, the 60 drivers and every trip; then what the page receives, the trucks without their trips.
namespace {

Json rangeesDuParc(const Json& d) {
  const Json vus = fonction("voyagesDeLaListe")(rangeesDeLaListe(d));
  Json camions = Json::array();
  Json papiers = Json::array();
  Json compartiments = Json::array();
  Json baremage = Json::array();
  for (int c = 0; c < 40; ++c) {
    camions.push_back({{"id", id("c", c)}, {"transporteur_id", nullptr}, {"immatriculation", "RC " + std::to_string(1000 + c) + " AE"},
                       {"chauffeur_habituel_id", id("ch", c)}, {"kilometrage", 100000 + c * 500}, {"derniere_vidange_km", 95000},
                       {"vidange_tous_les_km", 10000}, {"actif", 1}});
    for (int p = 0; p < 3; ++p) {
      papiers.push_back({{"id", id("p", c * 3 + p)}, {"camion_id", id("c", c)}, {"genre", p ? "assurance_camion" : "baremage"},
                         {"valable_jusquau", jour(c * 400 + p * 100)}, {"remplace_id", nullptr}});
    }
    for (int k = 1; k <= 3; ++k) {
      const std::string compartiment = id("k", c * 3 + k);
      compartiments.push_back({{"id", compartiment}, {"camion_id", id("c", c)}, {"rang", k}, {"nom", "C" + std::to_string(k)},
                               {"capacite_litres", 12000}});
      for (int h = 1; h <= 30; ++h) {
        baremage.push_back({{"camion_id", id("c", c)}, {"compartiment_id", compartiment}, {"hauteur_cm", h * 5}, {"litres", h * 400}});
      }
    }
  }
  Json chauffeurs = Json::array();
  for (int c = 0; c < 60; ++c) chauffeurs.push_back({{"id", id("ch", c)}, {"nom", "Mamadou Diallo"}, {"camion_habituel_id", id("c", c % 40)}});
  return Json::array({camions, papiers, chauffeurs, vus, compartiments, baremage,
                      Json::array({{{"alerte_papier_jours", 30}, {"alerte_vidange_km", 2000}}}), d["aujourdhui"]});
}

}  // namespace

static void LeParcAChaqueChangement(benchmark::State& state) {
  const Json arguments = rangeesDuParc(lignes());
  const pont::Fonction& joindre = fonction("parc");
  for (auto _ : state) benchmark::DoNotOptimize(joindre(arguments));
}
BENCHMARK(LeParcAChaqueChangement)->Unit(benchmark::kMillisecond);

static void LeParcDeLaPage(benchmark::State& state) {
  const Json arguments = Json::array({fonction("parc")(rangeesDuParc(lignes()))});
  const pont::Fonction& page = fonction("parcSansVoyages");
  for (auto _ : state) benchmark::DoNotOptimize(page(arguments).dump());
}
BENCHMARK(LeParcDeLaPage)->Unit(benchmark::kMillisecond);

// The truck list and one truck's card with its 500 trips, computed in the worker over the fleet.
static void LaListeDesCamions(benchmark::State& state) {
  const Json arguments = Json::array({fonction("parc")(rangeesDuParc(lignes())), "2026-11-09"});
  const pont::Fonction& liste = fonction("listeDesCamions");
  for (auto _ : state) benchmark::DoNotOptimize(liste(arguments).dump());
}
BENCHMARK(LaListeDesCamions)->Unit(benchmark::kMillisecond);

static void LaFicheDuCamion(benchmark::State& state) {
  const Json arguments = Json::array({fonction("parc")(rangeesDuParc(lignes())), id("c", 7), "2026-11-09"});
  const pont::Fonction& fiche = fonction("ficheDuCamion");
  for (auto _ : state) benchmark::DoNotOptimize(fiche(arguments).dump());
}
BENCHMARK(LaFicheDuCamion)->Unit(benchmark::kMillisecond);

// The profitability screen in the worker over the list's trips: every trip's row at each change of the
// trips, then at each choice the tiles, the groups and one page of rows, written as it crosses to the page;
// a year of trips (4 000) and every trip (20 000), by month and by truck (40 plates).
namespace {

Json voyagesDeLaRentabilite(std::int64_t nombre) {
  Json d = lignes();
  for (Json& camion : d["camions"]) camion["immatriculation"] = "RC " + camion["id"].get<std::string>();
  const Json tous = fonction("voyagesDeLaListe")(rangeesDeLaListe(d));
  Json vus = Json::array();
  for (const Json& v : tous) {
    if (std::cmp_less(vus.size(), nombre)) vus.push_back(v);
  }
  return vus;
}

}  // namespace

static void LesLignesDeRentabiliteAChaqueChangement(benchmark::State& state) {
  const Json arguments = Json::array({voyagesDeLaRentabilite(state.range(0))});
  const pont::Fonction& lignesDe = fonction("rentabiliteDesVoyages");
  for (auto _ : state) benchmark::DoNotOptimize(lignesDe(arguments));
}
BENCHMARK(LesLignesDeRentabiliteAChaqueChangement)->Arg(4000)->Arg(VOYAGES)->Unit(benchmark::kMillisecond);

static void LaRentabilite(benchmark::State& state) {
  const Json lignesDeRentabilite = fonction("rentabiliteDesVoyages")(Json::array({voyagesDeLaRentabilite(state.range(0))}));
  const Json arguments = Json::array({lignesDeRentabilite, state.range(1) ? "camion" : "mois", 1});
  const pont::Fonction& ecran = fonction("ecranDeLaRentabilite");
  for (auto _ : state) benchmark::DoNotOptimize(ecran(arguments).dump());
}
BENCHMARK(LaRentabilite)->Args({4000, 0})->Args({VOYAGES, 0})->Args({VOYAGES, 1})->Unit(benchmark::kMillisecond);
