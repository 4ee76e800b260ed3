/*
 * Checks driver pay, from the arithmetic of one trip up to the rules that accept or refuse a
 * write. The first tests hand plain Json to the calculation functions and compare amounts: trip
 * dues, statement lines, salary, settlement and what fuel stations are owed. The last test replays
 * writes against the in-memory company built by societe(), with ligne() and reglement() supplying
 * the rows. Both halves use the same story: a trip whose bonus was settled on 2026-11-03, before
 * its unloading on 2026-11-04 showed 300 L missing.
 */
#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"
#include "transport/bons_des_stations.h"
#include "transport/cas_de_regle.h"
#include "transport/decompte_chauffeur.h"
#include "transport/paie_du_voyage.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;
using essai::CasDeRegle;
using essai::rejouerLesCas;

const std::string CHAUFFEUR = uuid(20);
const std::string A_LA_PRIME = uuid(21);
const std::string MARKETEUR = uuid(30);
const std::string VOYAGE = uuid(40);
const std::string REGLEMENT = uuid(50);
// No row of societe() has this id, so a PUT on it adds a row and replaces none.
const std::string NOUVEAU = uuid(99);

TEST(PaieDuVoyage, ActualCostsDifferenceAgainstTheAdvance) {
  const Json voyage = {{"frais_au", "frais_reels"}, {"avance", 400000}, {"frais_reels", 450000}};
  EXPECT_EQ(ecartDesFraisReels(voyage), 50000);
  Json moins = voyage;
  moins["frais_reels"] = 350000;
  EXPECT_EQ(ecartDesFraisReels(moins), -50000);
  // Costs not yet noted give no value at all, which stays distinct from 0, an advance spent
  // exactly.
  moins["frais_reels"] = nullptr;
  EXPECT_EQ(ecartDesFraisReels(moins), std::nullopt);
  EXPECT_EQ(remisPourLaRoute(voyage), 400000);
  Json horsForfait = voyage;
  // Outside the allowance neither the bonus of 100000 nor the advance of 400000 counts, although
  // both fields are still filled in.
  horsForfait["forfait_compte"] = false;
  horsForfait["prime"] = 100000;
  EXPECT_EQ(duDuVoyage(horsForfait), 0);
  EXPECT_EQ(remisPourLaRoute(horsForfait), 0);
}

// Settled on the road with its bonus, then unloaded with 300 L charged to the driver.
Json voyageDepote() {
  // The shortage is 30000 - 29700 = 300 L, worth 300 × 1170000 / 100 = 3510000, the price being
  // counted in hundredths. The settlement predates the unloading, so its line covers the bonus and
  // withholds nothing.
  return {{"id", VOYAGE},
          {"numero_bon", "KVR/26/036"},
          {"date_bon", "2026-11-02"},
          {"prime", 100000},
          {"charge_litres", 30000},
          {"charge_le", "2026-11-02"},
          {"depote_litres", 29700},
          {"depote_le", "2026-11-04"},
          {"contre_plein_litres", 300},
          {"prix_contre_plein", 1170000},
          {"reglements",
           {{{"reglement_id", REGLEMENT},
             {"date_reglement", "2026-11-03"},
             {"du", 100000},
             {"frais_reels", 0},
             {"retenu", 0},
             {"retenu_litres", 0}}}}};
}

TEST(LignesDeDecompte, ATripSettledOnTheRoadIsToSettleAgainOnceItsShortageIsKnown) {
  const Json lignes = lignesDeDecompte(Json::array({voyageDepote()}));
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0]["etat"], "a_regler");
  // The rest is what the trip comes to now less what was already settled: 100000 - 100000 = 0 due,
  // 3510000 - 0 withheld, 300 - 0 litres. The net is 0 + 0 - 3510000, negative because the driver
  // owes it.
  EXPECT_EQ(lignes[0]["reste"], Json::parse(R"({"du":0,"fraisReels":0,"retenu":3510000,"retenuLitres":300})"));
  EXPECT_EQ(lignes[0]["net"], -3510000);
  EXPECT_EQ(lignes[0]["retenu"], 3510000);
  EXPECT_EQ(lignes[0]["reglee_le"], "2026-11-03");
  EXPECT_FALSE(lignes[0]["aSonRetour"].get<bool>());
  // The same trip without its unloading is settled, even with contre_plein_litres still at 300.
  // What is withheld is then null, not yet known, rather than 0.
  Json enRoute = voyageDepote();
  enRoute.erase("depote_litres");
  enRoute.erase("depote_le");
  const Json surLaRoute = lignesDeDecompte(Json::array({enRoute}));
  EXPECT_EQ(surLaRoute[0]["etat"], "regle");
  EXPECT_TRUE(surLaRoute[0]["retenu"].is_null());
}

TEST(SalaireARegler, TheFirstMonthNotPaidAfterTheLastPaid) {
  const Json paie = {{"mode_paie", "salaire"}, {"salaire_mensuel", 500000}};
  Json reglements = {{{"salaire_mois", "2026-09"}, {"date_reglement", "2026-10-02"}}};
  // October follows the last month paid and falls due on its last day, the 31st, which is past on
  // 2026-11-15. Once October is paid as well, November is returned even though its 30th is still
  // to come, with echu false.
  EXPECT_EQ(salaireARegler(paie, reglements, "2026-11-15"),
            Json::parse(R"({"mois":"2026-10","montant":500000,"le":"2026-10-31","echu":true})"));
  reglements.push_back({{"salaire_mois", "2026-10"}, {"date_reglement", "2026-11-15"}});
  EXPECT_EQ(salaireARegler(paie, reglements, "2026-11-15"),
            Json::parse(R"({"mois":"2026-11","montant":500000,"le":"2026-11-30","echu":false})"));
  // The pay mode decides: a monthly amount left on a bonus-paid driver gives no salary.
  EXPECT_TRUE(
      salaireARegler({{"mode_paie", "prime"}, {"salaire_mensuel", 500000}}, reglements, "2026-11-15").is_null());
  EXPECT_EQ(moisSuivant("2026-12"), "2027-01");
}

TEST(ReglementDuDecompte, AReportAloneIsSettledByItself) {
  const Json decompte = decompteChauffeur(Json::array(), {{"mode_paie", "prime"}}, "2026-11-09",
                                          {{{"date_reglement", "2026-11-01"}, {"solde_reporte", -200000}}});
  EXPECT_EQ(decompte["aVerser"], -200000);
  EXPECT_TRUE(decompte["aQuelqueChose"].get<bool>());
  // Nothing is chosen and nothing is paid, so the carried balance makes up the whole total. A
  // negative total proposes 0 to hand over, and the new balance is -200000 - 0: the debt passes
  // whole to the next settlement.
  const Json reglement = reglementDuDecompte(decompte, {{"voyages", Json::array()}, {"salaire", false}, {"verse", 0}});
  EXPECT_EQ(reglement["total"], -200000);
  EXPECT_EQ(versePropose(-200000), 0);
  EXPECT_EQ(reglement["solde_reporte"], -200000);
  EXPECT_TRUE(
      reglementDuDecompte(decompteChauffeur(Json::array(), {{"mode_paie", "prime"}}, "2026-11-09", Json::array()),
                          {{"voyages", Json::array()}, {"salaire", false}, {"verse", 0}})
          .is_null());
}

TEST(BonsDesStations, OnlyUsedVouchersOfTheRunsAllowanceLessPaymentsNotCancelled) {
  const auto voyage = [](const char* id, const char* en, bool charge, bool compte) {
    Json v = {{"id", id}, {"carburant_en", en}, {"forfait_prix_litre", 1200000}, {"forfait_compte", compte}};
    if (charge) v.update({{"charge_litres", 30000}, {"charge_le", "2026-11-02"}});
    return v;
  };
  // Only v1 meets every condition. v2 was not loaded, v3 has its fuel in money and v4 is outside
  // the allowance; since all draw 100 L at s1, letting one more through would show as 200 L.
  const Json voyages = {voyage("v1", "bons", true, true), voyage("v2", "bons", false, true),
                        voyage("v3", "argent", true, true), voyage("v4", "bons", true, false)};
  Json etapes = Json::array();
  for (const char* v : {"v1", "v2", "v3", "v4"})
    etapes.push_back({{"voyage_id", v}, {"station_carburant_id", "s1"}, {"litres", 100}});
  const Json paiements = {{{"station_carburant_id", "s1"}, {"montant", 500000}, {"annule_le", nullptr}},
                          {{"station_carburant_id", "s1"}, {"montant", 999}, {"annule_le", "2026-11-05T08:00:00Z"}},
                          {{"station_carburant_id", "s2"}, {"montant", 10000}, {"annule_le", nullptr}}};
  const Json stations = bonsDesStations(voyages, etapes, paiements);
  // 100 × 1200000 / 100 = 1200000 used, less 500000 paid, leaves 700000. Counting the cancelled
  // 999 would give 699001.
  EXPECT_EQ(stations["s1"],
            Json::parse(R"({"litres":100,"utilises":1200000,"paye":500000,"aPayer":700000,"voyages":["v1"]})"));
  // A station with a payment but no voucher used is still listed, its 10000 showing as a negative
  // amount to pay.
  EXPECT_EQ(stations["s2"]["aPayer"], -10000);

  // As stored: v4 rides in v1's run with the same allowance, which v1 carries.
  Json stockes = voyages;
  // Without forfait_compte the function has to work out from trajet_id which trip carries the
  // allowance. v4 points to v1 and is left out, while v1, which names no run, keeps its own.
  for (Json& v : stockes) v.erase("forfait_compte");
  stockes[3]["trajet_id"] = "v1";
  EXPECT_EQ(bonsDesStationsDesVoyages(stockes, etapes, paiements)["s1"], stations["s1"]);
}

// The trip has the figures of voyageDepote(), but spread over tables: the price sits on the
// marketeur's row and the 100000 already settled on line uuid(60). The rules have to bring them
// together to find the rest of 0 due, 3510000 withheld and 300 L.
LecteurMemoire societe() {
  LecteurMemoire l;
  l.avec("chauffeurs",
         donneesCompletes("chauffeurs", {{"id", CHAUFFEUR}, {"nom", "Mamadou"}, {"mode_paie", "salaire"}}))
      .avec("chauffeurs",
            donneesCompletes("chauffeurs", {{"id", A_LA_PRIME}, {"nom", "Alpha"}, {"mode_paie", "prime"}}))
      .avec("marketeurs_clients",
            donneesCompletes("marketeurs_clients", {{"id", MARKETEUR}, {"prix_contre_plein", 1170000}}))
      .avec("voyages", donneesCompletes("voyages", {{"id", VOYAGE},
                                                    {"chauffeur_id", CHAUFFEUR},
                                                    {"marketeur_client_id", MARKETEUR},
                                                    {"numero_bon", "KVR/26/036"},
                                                    {"date_bon", "2026-11-02"},
                                                    {"prime", 100000},
                                                    {"charge_litres", 30000},
                                                    {"charge_le", "2026-11-02"},
                                                    {"depote_litres", 29700},
                                                    {"depote_le", "2026-11-04"},
                                                    {"contre_plein_litres", 300}}))
      .avec("reglements_chauffeur", donneesCompletes("reglements_chauffeur", {{"id", REGLEMENT},
                                                                              {"chauffeur_id", CHAUFFEUR},
                                                                              {"date_reglement", "2026-11-03"},
                                                                              {"verse", 100000},
                                                                              {"solde_reporte", 0}}))
      .avec("lignes_reglement_chauffeur", donneesCompletes("lignes_reglement_chauffeur", {{"id", uuid(60)},
                                                                                          {"reglement_id", REGLEMENT},
                                                                                          {"voyage_id", VOYAGE},
                                                                                          {"du", 100000},
                                                                                          {"frais_reels", 0},
                                                                                          {"retenu", 0},
                                                                                          {"retenu_litres", 0}}))
      .avec("stations_carburant", donneesCompletes("stations_carburant", {{"id", uuid(70)}, {"nom", "Shell Coyah"}}))
      .avec("paiements_stations_carburant",
            donneesCompletes("paiements_stations_carburant", {{"id", uuid(71)},
                                                              {"station_carburant_id", uuid(70)},
                                                              {"date_paiement", "2026-11-05"},
                                                              {"montant", 500000}}));
  return l;
}

Json ligne(std::int64_t du, std::int64_t retenu, std::int64_t litres) {
  return donneesCompletes("lignes_reglement_chauffeur", {{"id", NOUVEAU},
                                                         {"reglement_id", REGLEMENT},
                                                         {"voyage_id", VOYAGE},
                                                         {"du", du},
                                                         {"frais_reels", 0},
                                                         {"retenu", retenu},
                                                         {"retenu_litres", litres}});
}

Json reglement(const std::string& chauffeur, const char* le, const Json& plus = Json::object()) {
  Json r = donneesCompletes(
      "reglements_chauffeur",
      {{"id", NOUVEAU}, {"chauffeur_id", chauffeur}, {"date_reglement", le}, {"verse", 0}, {"solde_reporte", 0}});
  // Applied last, so `plus` can add the salary fields or replace a default above.
  r.update(plus);
  return r;
}

TEST(ReglesDeLaPaie, ALineIsExactlyTheRestAndWhatWasHandedNeverChanges) {
  // An empty verdict means the write is accepted. The rest must match to the unit: 3510000 passes
  // and 3500000 does not. The context's day, 2026-11-09, is still allowed as a settlement date,
  // the next day is not. The bonus-paid driver is given both month and amount, so that his pay
  // mode alone explains the refusal.
  const std::vector<CasDeRegle> cas = {
      {"the rest exactly", "lignes_reglement_chauffeur", "PUT", NOUVEAU, ligne(0, 3510000, 300), {}},
      {"another withholding",
       "lignes_reglement_chauffeur",
       "PUT",
       NOUVEAU,
       ligne(0, 3500000, 300),
       {"reglement_faux", "Le voyage KVR/26/036 a changé depuis : rouvrez le décompte pour le régler.", "voyage_id"}},
      {"a line changed",
       "lignes_reglement_chauffeur",
       "PATCH",
       uuid(60),
       {{"du", 90000}},
       {"reglement_fige", "Un règlement versé au chauffeur ne se modifie plus."}},
      {"dated today", "reglements_chauffeur", "PUT", NOUVEAU, reglement(CHAUFFEUR, "2026-11-09"), {}},
      {"dated tomorrow",
       "reglements_chauffeur",
       "PUT",
       NOUVEAU,
       reglement(CHAUFFEUR, "2026-11-10"),
       {"reglement_a_venir", "Un règlement ne se date pas d'un jour à venir.", "date_reglement"}},
      {"a salary to a bonus-paid driver",
       "reglements_chauffeur",
       "PUT",
       NOUVEAU,
       reglement(A_LA_PRIME, "2026-11-09", {{"salaire_mois", "2026-10"}, {"salaire_montant", 500000}}),
       {"pas_de_salaire", "Ce chauffeur est payé à la prime : il n'a pas de salaire.", "salaire_mois"}},
      {"a salary month alone",
       "reglements_chauffeur",
       "PUT",
       NOUVEAU,
       reglement(CHAUFFEUR, "2026-11-09", {{"salaire_mois", "2026-10"}}),
       {"salaire_incomplet", "Le salaire se note avec son mois et son montant.", "salaire_mois"}},
      {"a payment cancelled with its reason",
       "paiements_stations_carburant",
       "PATCH",
       uuid(71),
       {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Erreur de montant"}},
       {}},
      {"a payment changed",
       "paiements_stations_carburant",
       "PATCH",
       uuid(71),
       {{"montant", 400000}},
       {"paiement_fige", "Un paiement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau."}},
  };
  rejouerLesCas(cas, societe);
  // This case needs one more stored line, so it builds its own reader. With that line the
  // withholding left is 3510000 - 3510000 = 0. A line of zeros would then equal the rest exactly,
  // yet it is refused, because a settled trip takes no further line.
  LecteurMemoire regle = societe();
  Json deuxieme = ligne(0, 3510000, 300);
  deuxieme["id"] = uuid(61);
  regle.avec("lignes_reglement_chauffeur", deuxieme);
  verifierVerdict(rejouer({"lignes_reglement_chauffeur", "PUT", NOUVEAU, ligne(0, 0, 0)}, regle, contexte(), REGLES()),
                  {"voyage_deja_regle", "Le voyage KVR/26/036 est déjà réglé.", "voyage_id"}, "a further line");
}

}  // namespace
}  // namespace ambrelune::transport
