/*
 * Checks the data prepared for typing in a carrier's invoice: the carriers to choose from, the one
 * selected, and its delivery notes with the reason one cannot be ticked. The constants below are
 * shared by the tests and never modified. VUES points to notes by their position in BONS, so
 * inserting or reordering a note there means renumbering the views too.
 */
#include "marketeur/transporteurs/saisie_de_facture_transport.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

// Builds a delivered note whose return slip is back, then lets changes overwrite single fields,
// including with null. The full number is composed before the merge, so a changed numero leaves
// numeroComplet as it was.
Json bon(const char* id, std::int64_t numero, const char* jour, Json changes = Json::object()) {
  Json b = {{"id", id}, {"numero", numero}, {"annee", 26}, {"numeroComplet", "KVR/26/0" + std::to_string(numero)},
            {"date_bon", jour}, {"transporteur_id", "t1"}, {"station_nom", "Station Kaloum"}, {"client_nom", "Total"},
            {"quantite_litres", 10000}, {"tarif_destination", 60000}, {"contre_plein_litres", nullptr}, {"prix_vente", 1160000},
            {"annule_le", nullptr}, {"charge_le", "2026-11-02T08:00:00Z"}, {"livre_signe_le", "2026-11-03T08:00:00Z"},
            {"retour_recu_le", "2026-11-04T08:00:00Z"}};
  b.update(changes);
  return b;
}

const Json TRANSPORTEURS = Json::array({{{"id", "t1"}, {"nom", "Sow"}, {"cle_tva", 0}}, {{"id", "t2"}, {"nom", "Bah"}, {"cle_tva", 1}}});
// Positions: 0 on invoice F-7 of t2, 1 to 6 of t1 or cancelled or not numbered.
const Json BONS = Json::array({
    bon("b0", 10, "2026-11-01", {{"transporteur_id", "t2"}}),
    bon("deja", 33, "2026-11-02"),
    bon("charge", 35, "2026-11-01", {{"livre_signe_le", nullptr}, {"retour_recu_le", nullptr}}),
    bon("prepare", 34, "2026-11-01", {{"livre_signe_le", nullptr}, {"retour_recu_le", nullptr}, {"charge_le", nullptr}}),
    bon("sans-retour", 31, "2026-11-02", {{"retour_recu_le", nullptr}}),
    bon("annule", 30, "2026-11-01", {{"annule_le", "2026-11-02T08:00:00Z"}}),
    bon("brouillon", 0, "2026-10-01", {{"numero", nullptr}}),
});
// The brace depth matters: {{{"bon", 0}}} is an array holding one object, while one level less
// would make it a plain object. With two invoices for t2 and one for t1, Bah is expected ahead of
// Sow although TRANSPORTEURS lists Sow first.
const Json VUES = Json::array({
    {{"facture", {{"numero", "F-7"}}}, {"transporteur", {{"id", "t2"}}}, {"lignes", {{{"bon", 0}}}}},
    {{"facture", {{"numero", "F-9"}}}, {"transporteur", {{"id", "t2"}}}, {"lignes", Json::array()}},
    {{"facture", {{"numero", "S-1"}}}, {"transporteur", {{"id", "t1"}}}, {"lignes", {{{"bon", 1}}}}},
});

TEST(SaisieDeFactureTransport, OrdersTheCarriersByTheirInvoicesAndPreselectsTheFirst) {
  const Json saisie = saisieDeFactureTransport(VUES, BONS, TRANSPORTEURS, Json::array(), std::nullopt);
  EXPECT_EQ(saisie["transporteurs"], Json::parse(R"([{"valeur":"t2","libelle":"Bah"},{"valeur":"t1","libelle":"Sow"}])"));
  // The row stores cle_tva as 1 but the result must hold a boolean, since Json does not treat 1
  // and true as equal.
  EXPECT_EQ(saisie["transporteur"], Json::parse(R"({"id":"t2","cle_tva":true})"));
  // A note already invoiced stays in the list; it only stops being tickable, which is why the size
  // is 1 while aucunFacturable is true.
  EXPECT_EQ(saisie["bons"].size(), 1u);
  EXPECT_TRUE(saisie["aucunFacturable"]) << "its only note is on an invoice already";
  const Json aucun = saisieDeFactureTransport(Json::array(), Json::array(), Json::array(), Json::array(), std::nullopt);
  EXPECT_EQ(aucun["transporteur"], nullptr);
  EXPECT_EQ(aucun["transporteurs"], Json::array());
}

TEST(SaisieDeFactureTransport, ListsTheCarriersLivingNumberedNotesOldestFirstWithWhyOneCannotBeTicked) {
  // The fourth argument names the note "charge", the only one then expected with arriveeSaisie
  // true. The last argument selects t1 in place of the default first carrier.
  const Json saisie = saisieDeFactureTransport(VUES, BONS, TRANSPORTEURS, Json::array({{{"id", "charge"}}}), "t1");
  struct Attendu {
    const char* id;
    bool facturable;
    Json sous;
    bool pasLivre, charge, arriveeSaisie;
  };
  // Sorted by date, then by number: 34 and 35 on 1 November, 31 and 33 on 2 November. BONS holds
  // each pair the other way round, so keeping its order would fail. The cancelled and unnumbered
  // notes are absent, and a missing return slip does not prevent invoicing.
  const Attendu attendus[] = {
      {"prepare", false, "pas encore livré", true, false, false},
      {"charge", false, "chargé, en route : pas encore livré", true, true, true},
      {"sans-retour", true, "bon de retour pas encore revenu", false, false, false},
      {"deja", false, "déjà sur la facture S-1", false, false, false},
  };
  const Json& bons = saisie["bons"];
  ASSERT_EQ(bons.size(), std::size(attendus));
  for (std::size_t rang = 0; rang < bons.size(); ++rang) {
    const Attendu& a = attendus[rang];
    SCOPED_TRACE(a.id);
    EXPECT_EQ(bons[rang]["id"], a.id);
    EXPECT_EQ(bons[rang]["facturable"], a.facturable);
    EXPECT_EQ(bons[rang]["sous"], a.sous);
    EXPECT_EQ(bons[rang]["pasLivre"], a.pasLivre);
    EXPECT_EQ(bons[rang]["charge"], a.charge);
    EXPECT_EQ(bons[rang]["arriveeSaisie"], a.arriveeSaisie);
  }
  EXPECT_EQ(bons[2]["libelle"], "KVR/26/031 · Station Kaloum, 10\u202F000\u00A0L");
  EXPECT_EQ(bons[2]["prix_contre_plein"], 1160000) << "the contre-plein is priced at the note's frozen sale price";
  EXPECT_FALSE(saisie["aucunFacturable"]);
}

}  // namespace
}  // namespace ambrelune::marketeur
