/*
 * Checks the view that sorts the invoices of all clients and picks which settlements and orders to
 * show. The view returns positions in the input arrays, not copies or ids, so it can be read only
 * next to the same client list in the same order. The small builders above the tests supply the
 * fields the cases need.
 */
#include "marketeur/reglements_des_clients.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// An invoice of an account: its day, number, what it leaves to pay and the notes it carries.
Json facture(const char* id, const char* jour, Json numero, std::int64_t reste, std::vector<const char*> bons = {}) {
  // Starting from an explicit array makes an invoice without notes carry [] instead of null.
  Json lesBons = Json::array();
  for (const char* b : bons) lesBons.push_back({{"id", b}});
  return {{"facture", {{"id", id}, {"datee_du", jour}, {"numero", numero}, {"bons", lesBons}}}, {"reste", reste}};
}
Json commande(const char* id, std::int64_t litres, const char* annuleLe = nullptr) {
  // The test on annuleLe keeps a null pointer from being turned into a string; a missing date
  // becomes a Json null.
  return {{"id", id}, {"quantite_litres", litres}, {"annule_le", annuleLe ? Json(annuleLe) : Json()}, {"clos_le", nullptr}};
}
Json bon(const char* id, const char* commande, std::int64_t litres, const char* annuleLe = nullptr) {
  return {{"id", id}, {"bon_commande_id", commande}, {"quantite_litres", litres}, {"annule_le", annuleLe ? Json(annuleLe) : Json()}};
}

// On 2026-11-06 the unnumbered f-m1 comes first, then number 14, then 12, across both clients;
// f-k2 of 2026-11-02 closes the list.
TEST(FacturesEtReglements, OrdersEveryAccountsInvoicesTheLatestFirstAndTheUnnumberedFirstOnADay) {
  Json clients = Json::array({Json::object(), Json::object()});
  clients[0]["compte"]["factures"] = {facture("f-k1", "2026-11-06", 12, 0), facture("f-k2", "2026-11-02", 9, 0)};
  clients[1]["compte"]["factures"] = {facture("f-m1", "2026-11-06", nullptr, 0), facture("f-m2", "2026-11-06", 14, 0)};
  const Json vue = facturesEtReglements(clients);
  std::vector<std::string> ordre;
  for (const Json& p : vue["factures"]) {
    ordre.push_back(clients[p["client"].get<std::size_t>()]["compte"]["factures"][p["facture"].get<std::size_t>()]["facture"]["id"]);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"f-m1", "f-m2", "f-k1", "f-k2"}));
}

TEST(FacturesEtReglements, KeepsTheOrdersWithLitresLeftOrANoteStillToBePaid) {
  Json client = Json::object();
  client["compte"]["factures"] = {facture("payee", "2026-11-06", 12, 0, {"b-paye"}),
                                  facture("due", "2026-11-06", 13, 500000, {"b-du"})};
  client["reglements"] = Json::parse(R"([{"id":"r1"},{"id":"r2","annule_le":"2026-11-07T09:00:00Z"},{"id":"r3"}])");
  // Order 0 has 30 000 of its 40 000 litres left. Order 1 is delivered and paid, so it goes. Order
  // 2 is delivered but its invoice still leaves 500 000, and order 3 has a note on no invoice, so
  // both stay. The cancelled order goes, and so does the last one, whose only note is cancelled
  // and which has no litres left.
  client["commandes"] = {commande("a-livrer", 40000),   commande("payee", 40000),
                         commande("due", 40000),        commande("sans-facture", 40000),
                         commande("annulee", 40000, "2026-11-01T09:00:00Z"), commande("bon-annule-seul", 0)};
  client["bons"] = {bon("b-part", "a-livrer", 10000), bon("b-paye", "payee", 40000), bon("b-du", "due", 40000),
                    bon("b-libre", "sans-facture", 40000),
                    bon("b-annule", "bon-annule-seul", 30000, "2026-11-03T09:00:00Z")};
  const Json vue = facturesEtReglements(Json::array({client}));
  EXPECT_EQ(vue["clients"][0]["reglements"], (Json{0, 2}));
  EXPECT_EQ(vue["clients"][0]["annules"], (Json{1}));
  EXPECT_EQ(vue["clients"][0]["commandes"], (Json{0, 2, 3}));
}

}  // namespace
}  // namespace ambrelune::marketeur
