/*
 * Pins down what the profitability screen shows, from raw trips to finished French sentences. Each
 * test builds trips with voyage(), changes a few fields, and passes them through ecran(), which
 * computes the trips' figures first and then lays them out for one grouping and one page. Expected
 * amounts follow from the default trip, which leaves 1 650 000 GNF: 4 500 000 of transport, less 2
 * 700 000 of allowance and 150 000 of bonus. Changing a default in voyage() therefore shifts
 * totals in several tests at once.
 */
#include "transport/ecran_de_la_rentabilite.h"

#include <gtest/gtest.h>

#include <string>

namespace ambrelune::transport {
namespace {

// A trip as voyagesDeLaListe answers it: transport 30 000 L at 150 GNF (4 500 000), allowance 2 700 000,
// bonus 150 000; delivered unless `plus` says otherwise.
Json voyage(const char* id, const char* numero, const char* jour, const char* plaque, Json plus = Json::object()) {
  // Units differ between fields. Prices per litre are in hundredths of GNF: tarif_destination
  // 15000 is 150 GNF, forfait_prix_litre 1200000 is 12 000 GNF and prix_contre_plein 1170000 is 11
  // 700 GNF. Bonus, road costs and mission costs are whole GNF. The allowance is thus 200 L x 12
  // 000 + 300 000 = 2 700 000.
  Json v = {{"id", id},
            {"numero_bon", numero},
            {"date_bon", jour},
            {"marketeur_client_id", "m1"},
            {"marketeur", {{"id", "m1"}, {"prix_contre_plein", 1170000}}},
            {"station", {{"nom", "Station de Kaloum"}, {"localite", "Conakry"}}},
            {"destination", {{"nom", "Coyah"}}},
            {"camion", plaque ? Json{{"immatriculation", plaque}} : Json()},
            {"litres_bon", 30000},
            {"tarif_destination", 15000},
            {"forfait_litres", 200},
            {"forfait_prix_litre", 1200000},
            {"forfait_frais_route", 300000},
            {"prime", 150000},
            {"frais_mission", 0},
            {"frais_au", "forfait"},
            {"charge_litres", 30000},
            {"depote_litres", 30000},
            {"contre_plein_litres", 0}};
  // Replaces whole top-level keys, so an override of a nested object such as "station" must be
  // given complete. A null override stays in the trip as null, which NON_LIVRE depends on; a merge
  // patch would drop the key instead.
  v.update(plus);
  return v;
}

// The screen over these trips, as the worker computes it in its two steps.
Json ecran(const Json& voyages, std::string_view groupement, std::int64_t page) {
  return ecranDeLaRentabilite(rentabiliteDesVoyages(voyages), groupement, page);
}

// A null unloaded quantity is what makes a trip planned rather than done; there is no separate
// status field.
const Json NON_LIVRE = {{"depote_litres", nullptr}};

TEST(EcranDeLaRentabilite, TilesFooterAndNoteOfDoneAndPlannedTrips) {
  // "b": 100 L short, not charged to the driver, 1 170 000 at the company's charge, on a transport of
  // 3 000 000: at a loss.
  const Json voyages = {voyage("c", "035", "2026-11-05", "RC 1", NON_LIVRE),
                        voyage("b", "033", "2026-11-03", "RC 2", {{"depote_litres", 29900}, {"tarif_destination", 10000}}),
                        voyage("a", "031", "2026-10-30", "RC 1")};
  const Json e = ecran(voyages, "mois", 1);
  EXPECT_TRUE(e["vide"].is_null());
  // Done and planned are added together: trip "a" leaves 1 650 000 and "b" loses 1 020 000, so 630
  // 000 is done; "c" adds 1 650 000 planned, giving 2 280 000. Thousands are split by U+202F and
  // the unit follows U+00A0, so a plain space typed here would fail the comparison.
  EXPECT_EQ(e["tuiles"]["reste"]["valeur"], "2\u202F280\u202F000\u00A0GNF");
  EXPECT_EQ(e["tuiles"]["reste"]["lignes"],
            Json({"fait : 630\u202F000\u00A0GNF, 2 voyages livrés", "prévu : 1\u202F650\u202F000\u00A0GNF, 1 voyage pas encore livré"}));
  EXPECT_EQ(e["tuiles"]["transport"]["sous"], "90\u202F000\u00A0L, litres du bon de livraison × tarif");
  EXPECT_EQ(e["tuiles"]["paie"]["sous"], "primes 450\u202F000, bons carburant et frais de route 8\u202F100\u202F000");
  const Json& moins = e["tuiles"]["moinsRentable"];
  EXPECT_EQ(moins["id"], "b");
  // 3 000 000 of transport less 2 850 000 of allowance and bonus leaves 150 000; the shortage of 1
  // 170 000 turns that into a loss of 1 020 000. The sign is U+2212, not the ASCII hyphen.
  EXPECT_EQ(moins["valeur"], "\u22121\u202F020\u202F000\u00A0GNF");
  EXPECT_EQ(moins["phrase"], "033 : 30\u202F000\u00A0L pour Coyah, à perte");
  EXPECT_EQ(moins["aPerte"], true);
  ASSERT_EQ(e["pieds"].size(), 2u);
  EXPECT_EQ(e["pieds"][0]["libelle"], "Fait : 2 voyages livrés");
  EXPECT_EQ(e["pieds"][0]["manquant"], "\u22121\u202F170\u202F000");
  EXPECT_EQ(e["pieds"][1]["libelle"], "Prévu : 1 voyage pas encore livré");
  EXPECT_EQ(e["pieds"][1]["manquant"], "0");
  EXPECT_EQ(e["note"], "Hors salaire du chauffeur, entretien du camion et TVA. Un manquant retenu au chauffeur ne reste "
                       "pas à votre charge ; le 035 est compté pour ce qu'il est prévu de rapporter.");
}

// The trips are given newest first, with RC 2 ahead of RC 1, so the plate order seen below comes
// from the grouping and not from the input.
TEST(EcranDeLaRentabilite, GroupsByMonthNewestFirstAndByPlateWithoutTruckFirst) {
  const Json voyages = {voyage("c", "035", "2026-11-05", "RC 2", NON_LIVRE), voyage("d", "037", "2026-11-04", "RC 2", NON_LIVRE),
                        voyage("b", "033", "2026-11-03", nullptr), voyage("a", "031", "2026-10-30", "RC 1")};
  // The groups are copied out by value because the screen is a temporary; a reference into it
  // would dangle after this statement.
  const Json parMois = ecran(voyages, "mois", 1)["groupes"];
  ASSERT_EQ(parMois.size(), 2u);
  // A month's title counts done and planned trips together but splits their amounts, and names the
  // planned ones by slip number. A part without trips is left out: October has no "prévu", RC 2
  // has no "fait".
  EXPECT_EQ(parMois[0]["titre"], "Novembre 2026 · 3 voyages · ce qui reste après la prime et le forfait : fait "
                                 "1\u202F650\u202F000\u00A0GNF, prévu 3\u202F300\u202F000\u00A0GNF (le 035 et le 037)");
  EXPECT_EQ(parMois[1]["titre"], "Octobre 2026 · 1 voyage · ce qui reste après la prime et le forfait : fait "
                                 "1\u202F650\u202F000\u00A0GNF");
  const Json parCamion = ecran(voyages, "camion", 1)["groupes"];
  ASSERT_EQ(parCamion.size(), 3u);
  // A trip without a truck gets the empty key, which sorts ahead of the plates, and its title
  // begins directly with the separator.
  EXPECT_EQ(parCamion[0]["cle"], "");
  EXPECT_EQ(parCamion[0]["titre"], " · 1 voyage · ce qui reste après la prime et le forfait, hors entretien du camion : "
                                   "fait 1\u202F650\u202F000\u00A0GNF");
  EXPECT_EQ(parCamion[1]["cle"], "RC 1");
  EXPECT_EQ(parCamion[2]["titre"], "RC 2 · 2 voyages · ce qui reste après la prime et le forfait, hors entretien du "
                                   "camion : prévu 3\u202F300\u202F000\u00A0GNF (le 035 et le 037)");
  EXPECT_EQ(ecran(voyages, "mois", 1)["note"].get<std::string>().ends_with(
                " ; le 035 et le 037 sont comptés pour ce qu'il est prévu de rapporter."),
            true);
  // An unknown grouping is refused with an exception, not replaced by a default one.
  EXPECT_THROW(ecran(voyages, "chauffeur", 1), std::invalid_argument);
}

TEST(EcranDeLaRentabilite, RowsWriteDeductionsShortagesAndNotes) {
  const Json voyages = {
      voyage("a", "031", "2026-11-05", "RC 1", {{"frais_mission", 50000}, {"prime", 0}}),
      voyage("b", "033", "2026-11-04", "RC 1", {{"depote_litres", 29800}, {"contre_plein_litres", 60}, {"tarif_destination", 10000}}),
      voyage("c", "035", "2026-11-03", "RC 1", {{"depote_litres", 29950}, {"contre_plein_litres", 50}, {"contre_plein_regle_sur_place", 1}}),
      voyage("d", "037", "2026-11-02", "RC 1", {{"depote_litres", nullptr}, {"litres_bon", 10000}})};
  const Json lignes = ecran(voyages, "mois", 1)["groupes"][0]["lignes"];
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0]["sousNumero"], "Kaloum, Coyah");
  EXPECT_EQ(lignes[0]["sousCamion"], "bon de livraison du 05/11/2026");
  EXPECT_EQ(lignes[0]["paie"], "\u22122\u202F750\u202F000");
  // The zero bonus is not written, only the mission costs are. The amount above still contains the
  // allowance: 2 700 000 + 50 000 = 2 750 000.
  EXPECT_EQ(lignes[0]["sousPaie"], "frais de mission 50\u202F000");
  EXPECT_EQ(lignes[0]["manquant"], "0");
  EXPECT_TRUE(lignes[0]["note"].is_null());
  // 200 L short, 60 L charged to the driver: 140 L at 11 700 GNF stay with the company, on a transport of
  // 3 000 000: at a loss.
  EXPECT_EQ(lignes[1]["manquant"], "\u22121\u202F638\u202F000");
  EXPECT_EQ(lignes[1]["sousManquant"], Json({"60\u00A0L, au chauffeur"}));
  EXPECT_EQ(lignes[1]["note"], "à perte");
  EXPECT_EQ(lignes[1]["negatif"], true);
  // The same 50 L charged to the driver read "réglés sur place" instead of "au chauffeur" once
  // contre_plein_regle_sur_place is set.
  EXPECT_EQ(lignes[2]["sousManquant"], Json({"50\u00A0L, réglés sur place"}));
  EXPECT_EQ(lignes[3]["manquant"], "au dépotage");
  EXPECT_EQ(lignes[3]["auDepotage"], true);
  EXPECT_EQ(lignes[3]["note"], "prévu, à perte");
  // Transport is paid on litres_bon, here 10 000 L, although charge_litres still says 30 000: 1
  // 500 000 less 2 850 000 is -1 350 000. A planned trip can therefore already be at a loss, while
  // its shortage stays unknown until unloading.
  EXPECT_EQ(lignes[3]["reste"], "\u22121\u202F350\u202F000");
}

TEST(EcranDeLaRentabilite, NoTripSaysSoAndPagesKeepTheirGroups) {
  const Json vide = ecran(Json::array(), "mois", 1);
  EXPECT_EQ(vide["vide"], "Aucun voyage pour le moment.");
  EXPECT_TRUE(vide["tuiles"]["moinsRentable"].is_null());
  EXPECT_EQ(vide["note"], "Hors salaire du chauffeur, entretien du camion et TVA. Un manquant retenu au chauffeur ne "
                          "reste pas à votre charge.");

  Json voyages = Json::array();
  // 40 trips in November and 20 in October, so that the page break falls inside October.
  for (int i = 0; i < 60; ++i) voyages.push_back(voyage(std::to_string(i).c_str(), "0", i < 40 ? "2026-11-02" : "2026-10-02", "RC 1"));
  const Json deuxieme = ecran(voyages, "mois", 2);
  EXPECT_EQ(deuxieme["total"], 60);
  EXPECT_EQ(deuxieme["pages"], 2);
  ASSERT_EQ(deuxieme["groupes"].size(), 1u);
  // Page 1 takes 50 trips, the 40 of November and 10 of October, which leaves 10 rows here. The
  // title below still counts the month's 20 trips, not just the rows of this page.
  EXPECT_EQ(deuxieme["groupes"][0]["lignes"].size(), 10u);
  EXPECT_TRUE(deuxieme["groupes"][0]["titre"].get<std::string>().starts_with("Octobre 2026 · 20 voyages"));
}

}  // namespace
}  // namespace ambrelune::transport
