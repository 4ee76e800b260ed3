/*
 * Checks how clientsVus turns a company's rows into one view per client plus a list of unpaid
 * credits. The tests start from the rows that societe builds, and one of them adds cancelled
 * invoices first. The views refer to stations, notes, invoices, settlements and orders mostly by
 * position in the input arrays, so moving a row in societe changes the numbers expected here. The
 * views themselves come sorted: vus[3] is Zénith although its client row is 0.
 */
#include "marketeur/clients/clients_vus.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// A note of client `client`, 10 000 L at 11 500 GNF per litre; numbered when `n` is above 0.
Json bon(const char* id, const char* client, int n, const Json& plus = Json::object()) {
  // Prices are in hundredths of a franc, so 10000 litres at 1150000 make 115000000 GNF. The two
  // zeros before the number are fixed text, which gives the usual three digits only for 1 to 9.
  Json b = {{"id", id}, {"client_id", client}, {"numero", n > 0 ? Json(n) : Json()},
            {"annee", n > 0 ? Json(2026) : Json()}, {"numeroComplet", n > 0 ? "KVR/26/00" + std::to_string(n) : "numéro à venir"},
            {"produit_id", "gasoil"}, {"date_bon", "2026-11-02"}, {"quantite_litres", 10000}, {"prix_vente", 1150000},
            {"bon_commande_id", "c-servie"}, {"destination_nom", "Kindia"}, {"imprime_le", n > 0 ? Json("2026-11-02T08:00:00Z") : Json()}};
  // Keys in plus replace the defaults, which is how b-phone gets the order c-entamee instead of
  // c-servie.
  b.update(plus);
  return b;
}

// Total carries the awkward cases: a deactivated station older than the active one, a note without
// number, a cancelled settlement, an order whose station does not exist and an order already
// started. Zénith has only a deactivated station, and Anta and élan have no rows beyond their own.
Json societe() {
  return {
      {"clients", Json::parse(R"([
        {"id": "zenith", "nom": "Zénith", "genre": "industriel"},
        {"id": "total", "nom": "Total Kaloum", "genre": "station"},
        {"id": "elan", "nom": "élan", "genre": "industriel"},
        {"id": "anta", "nom": "Anta Services", "genre": "station"}])")},
      {"stations", Json::parse(R"([
        {"id": "s-recente", "client_id": "total", "nom": "Kaloum", "actif": 1, "cree_le": "2026-10-02T08:00:00Z", "remise_gasoil": 10000},
        {"id": "s-ancienne", "client_id": "total", "nom": "Dixinn", "actif": 0, "cree_le": "2026-10-01T08:00:00Z"},
        {"id": "s-zenith", "client_id": "zenith", "nom": "Usine", "actif": 0, "cree_le": "2026-10-01T08:00:00Z"}])")},
      {"bons", Json::array({bon("b1", "total", 1), bon("b-phone", "total", 0, {{"bon_commande_id", "c-entamee"}}),
                            bon("b2", "zenith", 2)})},
      {"factures", Json::parse(R"([{"id": "f1", "client_id": "total", "client_nom": "Total Kaloum", "numero": 4,
        "annee": 2026, "numeroComplet": "KVR/F/26/004", "datee_du": "2026-11-03", "cree_le": "2026-11-03T08:00:00Z",
        "bons": [{"id": "b1", "numero": 1, "numeroComplet": "KVR/26/001", "date_bon": "2026-11-02",
                  "quantite_litres": 10000, "prix_vente": 1150000, "produit_id": "gasoil"}]}])")},
      {"reglements", Json::parse(R"([
        {"id": "r-annule", "client_id": "total", "genre": "especes", "sens": "recu", "montant": 1000, "date_reglement": "2026-11-06",
         "annule_le": "2026-11-07T08:00:00Z", "cree_le": "2026-11-06T08:00:00Z"},
        {"id": "r-credit", "client_id": "total", "facture_id": "f1", "genre": "credit", "sens": "recu", "montant": 115000000,
         "date_reglement": "2026-11-05", "cree_le": "2026-11-05T08:00:00Z"}])")},
      {"commandes", Json::parse(R"([
        {"id": "c-kaloum", "client_id": "total", "numero": 7, "station_id": "s-recente", "produit_id": "gasoil", "quantite_litres": 20000},
        {"id": "c-sans-station", "client_id": "total", "numero": 8, "station_id": "s-absente", "produit_id": "essence", "quantite_litres": 10000},
        {"id": "c-entamee", "client_id": "total", "numero": 6, "station_id": "s-recente", "produit_id": "gasoil", "quantite_litres": 30000},
        {"id": "c-zenith", "client_id": "zenith", "numero": 9, "station_id": "s-zenith", "produit_id": "essence", "quantite_litres": 10000}])")},
      {"contrePleins", Json::object()},
      {"reseau", {{"essence", nullptr}, {"gasoil", 1160000}}},
      {"aujourdhui", "2026-11-20"},
  };
}

// Lets a JSON list of positions be compared with a plain vector, so a failure prints both lists.
std::vector<std::size_t> rangs(const Json& liste) { return liste.get<std::vector<std::size_t>>(); }

TEST(ClientsVus, StationCompaniesFirstThenTheOthersEachInFrenchOrder) {
  const Json vus = clientsVus(societe())["clients"];
  std::vector<std::size_t> ordre;
  // rang is the client's position in the input array and not its place in the sorted views.
  for (const Json& v : vus) ordre.push_back(v["rang"].get<std::size_t>());
  EXPECT_EQ(ordre, (std::vector<std::size_t>{3, 1, 2, 0}));  // Anta, Total, élan, Zénith
}

TEST(ClientsVus, GivesEachClientItsOwnRows) {
  const Json vus = clientsVus(societe())["clients"];
  const Json& total = vus[1];
  EXPECT_EQ(rangs(total["toutesLesStations"]), (std::vector<std::size_t>{1, 0}));  // the oldest first
  // Only s-recente is active, so the deactivated s-ancienne stays in toutesLesStations and drops
  // out here.
  EXPECT_EQ(rangs(total["stations"]), (std::vector<std::size_t>{0}));
  // The station shown is the first active one, row 0, even though row 1 is older.
  EXPECT_EQ(total["station"], 0);
  EXPECT_EQ(vus[3]["station"], 2) << "a client whose stations are all deactivated shows its first";
  EXPECT_EQ(vus[0]["station"], nullptr);
  EXPECT_EQ(rangs(total["bons"]), (std::vector<std::size_t>{0})) << "a note prepared on a phone is not issued yet";
  // Only b1 counts. Adding the phone's note would give 20000 litres.
  EXPECT_EQ(total["situation"]["litres"], 10000);
  // The cancelled settlement, row 0, stays in the full list and is left out of reglements just
  // below.
  EXPECT_EQ(rangs(total["tousLesReglements"]), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(rangs(total["reglements"]), (std::vector<std::size_t>{1}));
  EXPECT_EQ(rangs(total["factures"]), (std::vector<std::size_t>{0}));
  EXPECT_EQ(rangs(total["commandes"]), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(ClientsVus, PricesTheOrdersToHandleAtTheDaysPriceOfTheirStation) {
  const Json aTraiter = clientsVus(societe())["clients"][1]["aTraiter"];
  // Total has three orders, but b-phone names c-entamee. A note without number is enough to take
  // its order out of this list, although the same note is not counted as issued.
  ASSERT_EQ(aTraiter.size(), 2u) << "the order a phone's note started is no longer untouched";
  EXPECT_EQ(aTraiter[0]["commande"]["id"], "c-kaloum");
  EXPECT_EQ(aTraiter[0]["prix"], 1150000) << "the network price less the station's discount";
  // 1160000 less the discount of 10000 gives 1150000, and 20000 litres at that price make
  // 230000000 GNF.
  EXPECT_EQ(aTraiter[0]["prevu"], 230000000);
  // An unknown price comes out as 0 rather than null, and the order stays in the list. Its station
  // is missing from the rows too, which must not make the view fail.
  EXPECT_EQ(aTraiter[1]["prix"], 0) << "petrol's network price is not known";
}

TEST(ClientsVus, ANoteIsToInvoiceUntilAnInvoiceNotCancelledHoldsIt) {
  Json s = societe();
  // b1 was first on an invoice since cancelled, then on f1; b2's only invoice was cancelled.
  const auto annulee = [](const char* id, const char* client, const char* bonId) {
    return Json{{"id", id},           {"client_id", client},  {"numero", 1},       {"annee", 2026},
                {"datee_du", "2026-11-02"}, {"cree_le", "2026-11-02T08:00:00Z"}, {"annule_le", "2026-11-02T09:00:00Z"},
                {"bons", Json::array({{{"id", bonId}, {"quantite_litres", 10000}, {"prix_vente", 1150000}}})}};
  };
  // The cancelled invoice goes ahead of f1, so b1 meets it first. A lookup that stopped at the
  // first invoice holding the note would wrongly report b1 as still to invoice.
  s["factures"].insert(s["factures"].begin(), annulee("f-annulee-1", "total", "b1"));
  s["factures"].push_back(annulee("f-annulee-2", "zenith", "b2"));
  const Json vus = clientsVus(s)["clients"];
  EXPECT_EQ(vus[1]["situation"]["montantAFacturer"], 0) << "Total's note is on f1";
  // The full 10000 litres of b2 at 11500 GNF are to invoice again, since a cancelled invoice
  // releases its notes.
  EXPECT_EQ(vus[3]["situation"]["montantAFacturer"], 115000000) << "Zénith's note is on no current invoice";
  ASSERT_EQ(vus[3]["situation"]["aFacturer"].size(), 1u);
  EXPECT_EQ(vus[3]["situation"]["aFacturer"][0]["id"], "b2");
}

TEST(ClientsVus, ListsTheUnpaidSalesOnCreditForTheAlerts) {
  const Json credits = clientsVus(societe())["credits"];
  ASSERT_EQ(credits.size(), 1u);
  EXPECT_EQ(credits[0]["facture_id"], "f1");
  EXPECT_EQ(credits[0]["client_nom"], "Total Kaloum");
  // The credit covers the whole invoice, and the full amount remains because a sale on credit
  // brings in no money.
  EXPECT_EQ(credits[0]["reste"], 115000000);
  // r-credit has no due day. This far date stands in for it and, compared as text, comes after the
  // real dates.
  EXPECT_EQ(credits[0]["echeance_le"], "9999-12-31");

  // creditsDesClients must give the same array from the four tables alone, so the two ways to the
  // credits cannot drift apart.
  const Json s = societe();
  EXPECT_EQ(creditsDesClients(s["clients"], s["factures"], s["reglements"], s["contrePleins"], "2026-11-20"), credits)
      << "the credits alone are the same";
}

}  // namespace
}  // namespace ambrelune::marketeur
