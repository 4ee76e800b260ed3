/*
 * Checks how delivery results and charges combine, first by month, then by delivery, and how the
 * orders still to serve are put into a sentence. bon() builds the notes for the two calculations;
 * the charges and orders are written out in each test.
 */
#include "marketeur/argent/resultat_du_mois.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// numero is a Json so that a note can be given null, as one without number.
Json bon(const char* id, const char* jour, Json numero, std::int64_t litres, std::int64_t resultat) {
  return {{"bon", {{"id", id}}}, {"jour", jour}, {"numero", numero},
          {"operation", {{"litres", litres}, {"resultat", resultat}}}};
}

TEST(ResultatParMois, SubtractsEachMonthsChargesFromItsNotes) {
  // November adds up 20000 + 10000 + 5000 = 35000 litres and a result of 2500000. b3 has no
  // number: it counts in the sums but not in the list, which is sorted to 11, 12.
  const Json bons = {bon("b2", "2026-11-04", 12, 10000, 900000), bon("b1", "2026-11-02", 11, 20000, 1500000),
                     bon("b3", "2026-11-05", nullptr, 5000, 100000), bon("b0", "2026-09-30", 9, 1000, 50000)};
  const Json charges = {
      {{"montant", 400000}, {"moisDeLaCharge", "2026-11"}},
      {{"montant", 700000}, {"moisDeLaCharge", "2026-10"}},
      {{"montant", 999999}, {"moisDeLaCharge", "2026-11"}, {"annule_le", "2026-11-06T09:00:00Z"}},
  };
  // The third argument brings in December although nothing happened in it. Months come latest
  // first, and October exists through its charge alone, hence a negative result.
  const auto mois = resultatParMois(bons, charges, {"2026-12"});
  ASSERT_EQ(mois.size(), 4U);
  EXPECT_EQ(mois[0], (MoisDeResultat{"2026-12", "Décembre 2026", {}, 0, 0, 0, 0}));
  EXPECT_EQ(mois[1], (MoisDeResultat{"2026-11", "Novembre 2026", {11, 12}, 35000, 2500000, 400000, 2100000}));
  EXPECT_EQ(mois[2], (MoisDeResultat{"2026-10", "Octobre 2026", {}, 0, 0, 700000, -700000}));
  EXPECT_EQ(mois[3].resultat, 50000);
}

TEST(ResultatsDesOperations, TakeTheChargesOfEachDelivery) {
  const Json bons = {bon("b1", "2026-11-02", 11, 20000, 1500000), bon("b2", "2026-11-04", 12, 10000, 900000)};
  // b1 bears 500000 + 100000, leaving 1500000 - 600000 = 900000. The cancelled charge and the one
  // attached to the month weigh on no delivery.
  const Json charges = {
      {{"montant", 500000}, {"rattachement", "livraison"}, {"bon_livraison_id", "b1"}},
      {{"montant", 100000}, {"rattachement", "livraison"}, {"bon_livraison_id", "b1"}},
      {{"montant", 300000}, {"rattachement", "livraison"}, {"bon_livraison_id", "b2"}, {"annule_le", "2026-11-05T09:00:00Z"}},
      {{"montant", 200000}, {"rattachement", "mois"}, {"mois", "2026-11"}},
  };
  const Json r = resultatsDesOperations(bons, charges);
  EXPECT_EQ(r[0]["chargesDeLaLivraison"], 600000);
  EXPECT_EQ(r[0]["resultatNet"], 900000);
  EXPECT_EQ(r[1]["chargesDeLaLivraison"], 0);
  EXPECT_EQ(r[1]["resultatNet"], 900000);
}

TEST(PhraseDuPrevu, NamesTheOrdersStillToServe) {
  // No order gives no sentence at all, rather than an empty one.
  EXPECT_EQ(phraseDuPrevu(Json::array()), std::nullopt);
  EXPECT_EQ(phraseDuPrevu({{{"commandeNumero", 14}}}),
            (Json{{"debut", "Le bon de livraison du bon de commande n° 14, à traiter, ajoutera"}, {"fin", "au résultat"}}));
  // The numbers are sorted whatever the order received, and an order without number goes last.
  EXPECT_EQ(phraseDuPrevu({{{"commandeNumero", 15}}, {{"commandeNumero", 12}}, {{"commandeNumero", 14}}})->at("debut"),
            "Les bons de livraison des bons de commande n° 12, 14 et 15, à traiter, ajouteront");
  EXPECT_EQ(phraseDuPrevu({{{"commandeNumero", nullptr}}, {{"commandeNumero", 12}}})->at("debut"),
            "Les bons de livraison des bons de commande n° 12 et numéro à venir, à traiter, ajouteront");
}

}  // namespace
}  // namespace ambrelune::marketeur
