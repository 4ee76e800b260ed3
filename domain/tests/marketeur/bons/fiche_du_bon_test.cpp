/*
 * Checks the French wording built around a delivery note: its balance, the instants of its steps,
 * runs of numbers and the sentence on its invoice. Invoice sentences come back as a Phrase of
 * styled fragments, which texteDe flattens for comparison. The last test starts from JSON rows
 * instead and follows their ids from the note to its invoice or cheque.
 */
#include "marketeur/bons/fiche_du_bon.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

using socle::texteDe;

TEST(EstEpuise, IsABalanceAtZeroOrBelow) {
  EXPECT_TRUE(estEpuise(0));
  EXPECT_TRUE(estEpuise(-300));
  EXPECT_FALSE(estEpuise(1));
}

// Midnight is judged in UTC, not as written: midnight at +01:00 is 23:00 UTC the day before, so
// the day moves back and the hour appears.
TEST(FormaterInstantEtape, WritesMidnightUtcAsADayWithoutHour) {
  EXPECT_EQ(formaterInstantEtape("2026-11-09T00:00:00Z"), "09/11/2026");
  EXPECT_EQ(formaterInstantEtape("2026-11-09 00:00:00+00"), "09/11/2026");
  EXPECT_EQ(formaterInstantEtape("2026-11-09T10:42:00Z"), "09/11/2026 · 10\u00A0h\u00A042");
  EXPECT_EQ(formaterInstantEtape("2026-11-09T00:00:00+01:00"), "08/11/2026 · 23\u00A0h\u00A000");
}

// Numbers may come unsorted or repeated: {29, 29} is one number, not a run. They are padded to
// three digits, so 29 gives 029 while 1204 stays whole.
TEST(SuiteDesNumeros, SaysTheRunAndItsGaps) {
  struct Cas {
    std::vector<std::int64_t> numeros;
    const char* suite;
  };
  const Cas cas[] = {
      {{}, ""},
      {{29}, "numéro 029"},
      {{29, 29}, "numéro 029"},
      {{37, 29, 30, 31, 32, 33, 34, 35, 36}, "numéros 029 à 037, sans trou"},
      {{29, 30, 32}, "numéros 029 à 032, il manque le 031"},
      {{29, 30, 33}, "numéros 029 à 033, il manque les 031, 032"},
      {{1204, 1207}, "numéros 1204 à 1207, il manque les 1205, 1206"},
  };
  for (const Cas& c : cas) EXPECT_EQ(suiteDesNumeros(c.numeros), c.suite);
}

// Whatever the state, the remainder and payment date are the same, so the state decides which one
// is written: "payee" ignores the 1000 left, "payee_en_partie" ignores the date.
FactureDuCompte facture(const char* etat) {
  return factureDuCompteDepuisJson(Json{
      {"etat", etat}, {"facture", {{"numeroComplet", "KVR/F/26/004"}}}, {"reste", 1000}, {"payeeLe", "2026-11-12"}});
}

TEST(NoteDeLaFacture, SaysWhereTheNoteStandsWithItsInvoice) {
  const Json cheque = {{"cheque_numero", "0042"}, {"banque", "BICIGUI"}, {"encaisse_le", "2026-11-12"}};
  struct Cas {
    const char* nom;
    std::optional<FactureDuCompte> facture;
    Json cheque;
    bool annule;
    const char* note;
  };
  // Cancellation hides both a paid invoice and a cheque, and an invoice hides the cheque. nullptr
  // means no cheque, whereas an empty object is a cheque whose number prints blank and whose bank
  // is left out.
  const Cas cas[] = {
      {"cancelled", facture("payee"), cheque, true, "Bon de livraison annulé : rien à facturer."},
      {"invoiced and paid", facture("payee"), cheque, false, "Facture KVR/F/26/004 : payée le 12/11."},
      {"invoiced, partly paid", facture("payee_en_partie"), nullptr, false,
       "Facture KVR/F/26/004 : payée en partie, reste 1\u202F000\u00A0GNF."},
      {"not invoiced", std::nullopt, nullptr, false, "Pas encore facturé."},
      {"a cashed cheque with the order", std::nullopt, cheque, false,
       "Pas encore facturé. Chèque n° 0042, BICIGUI, déposé avec le bon de commande : encaissé le 12/11."},
      {"a cheque without bank nor number, not cashed", std::nullopt, Json::object(), false,
       "Pas encore facturé. Chèque n° , déposé avec le bon de commande : pas encore encaissé."},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(texteDe(noteDeLaFacture(c.facture, c.cheque, "2026-11-13", c.annule)), c.note) << c.nom;

  // texteDe loses the styling, so fragments are also checked by position; splitting the sentence
  // differently moves these indexes even if its text stays the same.
  const socle::Phrase facturee = noteDeLaFacture(facture("payee"), nullptr, "2026-11-13");
  EXPECT_EQ(facturee[1], socle::numero("KVR/F/26/004"));
  EXPECT_EQ(facturee[3], socle::gras("payée le 12/11"));
  const socle::Phrase encaisse = noteDeLaFacture(std::nullopt, cheque, "2026-11-13");
  EXPECT_EQ(encaisse.front(), socle::gras("Pas encore facturé"));
  EXPECT_EQ(encaisse[2], socle::gras("encaissé le 12/11"));
}

}  // namespace
}  // namespace ambrelune::marketeur

namespace ambrelune::marketeur {
namespace {

TEST(NoteDeLaFactureDuBon, FindsTheNotesInvoiceInItsClientsAccountElseTheChequeOfItsOrder) {
  // b1 reaches invoice f1 through lignes, and cheque r1 through order o1, so the ids in these rows
  // must stay in step.
  const Json bons = Json::parse(R"([{"id":"b1","client_id":"c1","bon_commande_id":"o1","annule_le":null}])");
  const Json bonsFactures = Json::parse(R"([{"id":"b1","numero":1,"annee":2026,"numeroComplet":"KVR/26/001",
    "date_bon":"2026-11-02","quantite_litres":10000,"prix_vente":1150000,"produit_id":"gasoil","destination_nom":"Kindia"}])");
  const Json factures = Json::parse(R"([{"id":"f1","client_id":"c1","client_nom":"Total Kaloum","numero":4,"annee":2026,
    "datee_du":"2026-11-03","annule_le":null,"cree_le":"2026-11-03T08:00:00Z"}])");
  const Json lignes = Json::parse(R"([{"facture_id":"f1","bon_livraison_id":"b1"}])");
  const Json reglages = Json::parse(R"([{"prefixe_bons":"KVR"}])");
  const Json cheque = Json::parse(R"([{"id":"r1","client_id":"c1","genre":"cheque","sens":"recu","montant":1000,
    "bon_commande_id":"o1","facture_id":null,"cheque_numero":"0042","banque":"BICIGUI","encaisse_le":null,
    "date_reglement":"2026-11-01","annule_le":null,"cree_le":"2026-11-01T08:00:00Z"}])");
  const Json aucun = Json::array();

  const Json facturee =
      noteDeLaFactureDuBon(bons, factures, lignes, bonsFactures, reglages, aucun, aucun, aucun, aucun, "2026-11-13");
  EXPECT_EQ(facturee["facture"]["facture"]["id"], "f1");
  // rfind limited to position 0 is a starts-with check; the payment wording after the colon is
  // left free.
  EXPECT_EQ(socle::texteDe(socle::phraseDepuisJson(facturee["phrase"])).rfind("Facture KVR/F/26/004 : ", 0), 0u) << facturee["phrase"].dump();

  const Json avecLeCheque = noteDeLaFactureDuBon(bons, aucun, aucun, aucun, reglages, cheque, aucun, aucun, aucun, "2026-11-13");
  EXPECT_EQ(avecLeCheque["facture"], nullptr);
  EXPECT_EQ(socle::texteDe(socle::phraseDepuisJson(avecLeCheque["phrase"])),
            "Pas encore facturé. Chèque n° 0042, BICIGUI, déposé avec le bon de commande : pas encore encaissé.");

  // Without the note's own row both fields are null, even though its invoice line and the cheque
  // of its order are present.
  EXPECT_EQ(noteDeLaFactureDuBon(aucun, factures, lignes, bonsFactures, reglages, cheque, aucun, aucun, aucun, "2026-11-13"),
            Json::parse(R"({"phrase":null,"facture":null})"));
}

}  // namespace
}  // namespace ambrelune::marketeur
