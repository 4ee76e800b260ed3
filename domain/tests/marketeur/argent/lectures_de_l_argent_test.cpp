/*
 * Checks three readings behind the money screens: which delivery notes count and where, the
 * equalisation balance of the month and year, and the forecast of the next note. A note counts
 * according to whether it is printed, cancelled or taken over, and is then paired with an
 * operation computed from the price structure in force. The expected operations are built with the
 * same functions as the production code, so these tests pin the choice of prices and notes rather
 * than the arithmetic of an operation. Prices are in centimes and balances in whole GNF.
 */
#include "marketeur/argent/lectures_de_l_argent.h"

#include <gtest/gtest.h>

#include "marketeur/argent/argent_du_bon.h"

namespace ambrelune::marketeur {
namespace {

// The purchase price is derived, not stored: 1 200 000 − 60 000 = 1 140 000 centimes.
const Json STRUCTURES = Json::array({{{"regime_id", "ttc-reseau"}, {"produit_id", "essence"}, {"en_vigueur_le", "2026-01-01"},
                                      {"prix_vente_detaillant", 1200000}, {"marge_distributeur", 60000},
                                      {"perequation_transport", 55000}}});

// The three instants may be null pointers, meaning that the event has not happened. The fixed "0"
// in the number suits two-digit numbers only: 40 gives KVR/26/040.
Json bon(const char* id, std::int64_t numero, const char* jour, const char* imprime, const char* annule,
         const char* repris) {
  // Turns a null pointer into a JSON null before it can be taken for a text.
  const auto ou = [](const char* v) { return v ? Json(v) : Json(nullptr); };
  return {{"id", id}, {"numeroComplet", std::string("KVR/26/0") + std::to_string(numero)}, {"numero", numero},
          {"annee", 2026}, {"date_bon", jour}, {"client_nom", "Kaloum Pétrole"}, {"station_nom", nullptr},
          {"destination_nom", "Kindia"}, {"produit_id", "essence"}, {"regime_id", "ttc-reseau"},
          {"quantite_litres", 10000}, {"prix_vente", 1200000}, {"tarif_destination", 45000}, {"perequation", 55000},
          {"imprime_le", ou(imprime)}, {"annule_le", ou(annule)}, {"repris_le", ou(repris)}};
}

std::vector<std::string> idsDes(const Json& bons) {
  std::vector<std::string> liste;
  for (const Json& b : bons) liste.push_back(b["id"]);
  return liste;
}

TEST(BonsDeLArgent, TakenOverNotesCountInTheEqualisationAndNowhereElse) {
  const char* le = "2026-11-02T08:00:00Z";
  // One note for each situation that matters, with taken-over notes in three variants: unprinted,
  // printed and cancelled.
  const Json bons = Json::array({bon("imprime", 40, "2026-11-02", le, nullptr, nullptr),
                                 bon("brouillon", 41, "2026-11-03", nullptr, nullptr, nullptr),
                                 bon("annule", 39, "2026-11-01", le, le, nullptr),
                                 bon("repris", 12, "2026-10-05", nullptr, nullptr, le),
                                 bon("repris-imprime", 11, "2026-10-04", le, nullptr, le),
                                 bon("repris-annule", 10, "2026-10-03", nullptr, le, le)});
  // Being printed is not enough: the note must be neither cancelled nor taken over.
  EXPECT_EQ(idsDes(bonsChiffres(bons, STRUCTURES)), (std::vector<std::string>{"imprime"}));
  // Taking over replaces printing as the condition here, yet a cancellation still excludes the
  // note. The input order is kept.
  EXPECT_EQ(idsDes(bonsDeLaPerequation(bons, STRUCTURES)), (std::vector<std::string>{"imprime", "repris", "repris-imprime"}));
  // Each with its operation at the purchase price of the structure of its day.
  const Json operation = bonsDeLaPerequation(bons, STRUCTURES)[1]["operation"];
  EXPECT_EQ(operation, enJson(operationDuBon(bons[3], 1200000 - 60000)));
}

TEST(SoldeDeLaPerequation, GivesTheCurrentMonthAndTheYearASettlementWithoutNotesCountingInTheYear) {
  const char* le = "2026-11-02T08:00:00Z";
  const Json bons = Json::array({bon("novembre", 40, "2026-11-02", le, nullptr, nullptr),
                                 bon("brouillon", 41, "2026-11-03", nullptr, nullptr, nullptr),
                                 bon("octobre", 30, "2026-10-02", le, nullptr, nullptr),
                                 bon("repris", 12, "2026-10-05", nullptr, nullptr, le),
                                 bon("l-an-passe", 90, "2025-12-20", le, nullptr, nullptr)});
  // The second payment is cancelled and large, so counting it by mistake would show at once in
  // November's settled amount.
  const Json paiements = Json::array(
      {{{"date_paiement", "2026-09-15"}, {"sens", "recu"}, {"montant", 300000}, {"objet", nullptr}, {"annule_le", nullptr}},
       {{"date_paiement", "2026-11-05"}, {"sens", "recu"}, {"montant", 9000000}, {"objet", nullptr}, {"annule_le", le}}});
  const Json solde = soldeDeLaPerequation(bons, STRUCTURES, paiements, "2026-11-09");
  // 10 000 L × (550 − 450) GNF a note the equalisation counts (the taken-over one too, never the draft); last
  // year's note counts nowhere; the September settlement, before the year's first note, counts in the year's
  // balance and settled amount alike.
  EXPECT_EQ(solde["mois"]["mois"], "2026-11");
  EXPECT_EQ(solde["mois"]["bons"], 1);
  EXPECT_EQ(solde["mois"]["solde"], 1000000);
  EXPECT_EQ(solde["mois"]["regle"], 0);
  // Three notes of 2026 give 3 000 000 and the settlement received adds 300 000, hence 3 300 000;
  // taking off the 300 000 settled leaves 3 000 000.
  EXPECT_EQ(solde["annee"], (Json{{"annee", "2026"}, {"solde", 3300000}, {"regle", 300000}, {"reste", 3000000}}));
}

// A small company whose parts each test may change before asking for the forecast through
// prevus().
struct Societe {
  // Order 17 is placed before 16, so picking the first suitable row instead of the lowest number
  // would fail.
  Json commandes = Json::array(
      {{{"id", "c15"}, {"numero", 15}, {"client_id", "k"}, {"station_id", "s"}, {"produit_id", "essence"},
        {"quantite_litres", 20000}, {"destination_id", "inconnue"}, {"annule_le", nullptr}, {"clos_le", nullptr}},
       {{"id", "c17"}, {"numero", 17}, {"client_id", "k"}, {"station_id", "s"}, {"produit_id", "essence"},
        {"quantite_litres", 30000}, {"destination_id", "kindia"}, {"annule_le", nullptr}, {"clos_le", nullptr}},
       {{"id", "c16"}, {"numero", 16}, {"client_id", "k"}, {"station_id", "s"}, {"produit_id", "essence"},
        {"quantite_litres", 10000}, {"destination_id", "kindia"}, {"annule_le", nullptr}, {"clos_le", nullptr}},
       {{"id", "servie"}, {"numero", 14}, {"client_id", "k"}, {"station_id", "s"}, {"produit_id", "essence"},
        {"quantite_litres", 10000}, {"destination_id", "kindia"}, {"annule_le", nullptr}, {"clos_le", nullptr}}});
  // Every note counts in the numbering, cancelled and taken-over ones included; last year's do not.
  Json bons = Json::array({{{"annee", 2026}, {"numero", 41}, {"bon_commande_id", "servie"}, {"quantite_litres", 10000}, {"annule_le", nullptr}},
                           {{"annee", 2026}, {"numero", 44}, {"bon_commande_id", nullptr}, {"quantite_litres", 5000}, {"annule_le", "2026-11-01T08:00:00Z"}},
                           {{"annee", 2025}, {"numero", 300}, {"bon_commande_id", nullptr}, {"quantite_litres", 5000}, {"annule_le", nullptr}}});
  // The discount on essence is 20 000 centimes, which brings this station's sale price to 1 180
  // 000.
  Json stations = Json::array({{{"id", "s"}, {"nom", "Station de Kaloum"}, {"remise_essence", 20000}, {"remise_gasoil", 0}}});
  Json clients = Json::array({{{"id", "k"}, {"nom", "Kaloum Pétrole"}}});
  Json destinations = Json::array({{{"id", "kindia"}, {"nom", "Kindia"}, {"tarif", 45000}}});
  // With both bons_suite fields null, the next number follows from the notes alone.
  Json reglages = {{"prefixe_bons", "KVR"}, {"bons_suite_annee", nullptr}, {"bons_suite_numero", nullptr}};

  // The structures are a parameter so that a test can take them away without touching the rest.
  Json prevus(const Json& structures = STRUCTURES) const {
    return prevusDeLaPerequation(commandes, bons, stations, clients, structures, destinations, reglages, "2026-11-09");
  }
};

TEST(PrevusDeLaPerequation, AnnouncesTheNoteOfTheFirstOrderToServeWhoseDestinationAndPriceAreKnown) {
  const Json prevus = Societe().prevus();
  // Guards the reference to prevus[0] just below.
  ASSERT_EQ(prevus.size(), 1U);
  const Json& p = prevus[0];
  EXPECT_EQ(p["commandeId"], "c16");  // 15 has no known destination, 14 is served, 17 comes after 16
  EXPECT_EQ(p["commandeNumero"], 16);
  // The highest number of 2026 is 44, on a cancelled note, so the next is 45; the 300 of 2025
  // belongs to another series.
  EXPECT_EQ(p["numeroComplet"], "KVR/26/045");
  EXPECT_EQ(p["clientNom"], "Kaloum Pétrole");
  EXPECT_EQ(p["destinationNom"], "Kindia");
  // Nothing has been delivered on order 16, so its full quantity is announced.
  EXPECT_EQ(p["litres"], 10000);
  // At the day's price of its station (network price less its discount) and the destination's tariff.
  EXPECT_EQ(p["operation"], enJson(operationDeLivraison(10000, {1200000 - 20000, 1200000 - 60000, 45000, 55000})));
}

TEST(PrevusDeLaPerequation, AnnouncesNothingWithoutANetworkStructureOrOrderToServe) {
  // Without a structure there is no price to work from, and the result is an empty list rather
  // than an error.
  EXPECT_TRUE(Societe().prevus(Json::array()).empty());
  Societe servie;
  // Keeps only the fourth order, whose 10 000 L are already covered by note 41. The element is
  // copied into the new array before the assignment replaces the old one.
  servie.commandes = Json::array({servie.commandes[3]});
  EXPECT_TRUE(servie.prevus().empty());
}

}  // namespace
}  // namespace ambrelune::marketeur
