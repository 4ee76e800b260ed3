/*
 * Pins down how transport invoices are computed, classified, numbered and summed up in words.
 * Delivery notes go in as JSON rows and come out as amounts. Notes, money and the invoice row
 * together then decide one state, and that state chooses the wording of a group's summary and
 * whether an invoice's withheld tax is counted. The tests share no state, and each builds its own
 * rows.
 */
#include "transport/factures_transport.h"

#include <gtest/gtest.h>

#include "transport/calcul_facture.h"

namespace ambrelune::transport {
namespace {

TEST(CalculFacture, TransportVatWithholdingAndShortage) {
  // Tariffs are in hundredths of a franc per litre: 12000 × 1500 / 100 and 8000 × 2250 / 100 both
  // give 180000, so two different notes weigh the same in the total.
  const Json bons = Json::parse(R"([
      {"litres_bon": 12000, "tarif_destination": 1500, "contre_plein_litres": null},
      {"litres_bon": 8000, "tarif_destination": 2250, "contre_plein_litres": null}])");
  const CalculFacture avecCle = calculerFacture(bons, true, 0);
  EXPECT_EQ(avecCle.lignes, (std::vector<LigneDeCalcul>{{180000, 0}, {180000, 0}}));
  EXPECT_EQ(avecCle.transport, 360000);
  EXPECT_EQ(avecCle.tva, 64800);
  EXPECT_EQ(avecCle.total, 424800);
  // The withholding is 9 % of the transport, half the VAT, and comes off the total with tax:
  // 424800 − 32400 = 392400.
  EXPECT_EQ(avecCle.retenue, 32400);
  EXPECT_EQ(avecCle.aRecevoir, 392400);
  EXPECT_EQ(avecCle.litres, 20000);
  // Without the VAT key there is no tax and so nothing to withhold; the transport is received
  // whole.
  const CalculFacture sansCle = calculerFacture(bons, false, 0);
  EXPECT_EQ(sansCle.tva, 0);
  EXPECT_EQ(sansCle.retenue, 0);
  EXPECT_EQ(sansCle.aRecevoir, 360000);

  // 1 111 111 × 18 % = 199 999,98 and × 9 % = 99 999,99.
  const CalculFacture impair =
      calculerFacture(Json::parse(R"([{"litres_bon": 1111111, "tarif_destination": 100}])"), true, 0);
  EXPECT_EQ(impair.tva, 200000);
  EXPECT_EQ(impair.retenue, 100000);

  const Json manquant = Json::parse(R"([{"litres_bon": 30000, "tarif_destination": 15000, "contre_plein_litres": 300}])");
  // The third argument is the price of a missing litre, also in hundredths: 300 × 1170000 / 100 =
  // 3510000.
  EXPECT_EQ(calculerFacture(manquant, false, 1170000).contrePlein, 3510000);
  EXPECT_EQ(calculerFacture(manquant, false, 1170000).contrePleinLitres, 300);
  // A shortage settled on the spot is no longer charged, although its 300 litres stay in the row.
  Json regle = manquant;
  regle[0]["contre_plein_regle_sur_place"] = 1;
  EXPECT_EQ(calculerFacture(regle, false, 1170000).contrePlein, 0);
  EXPECT_EQ(contrePleinRetenu(regle[0]), 0);
}

TEST(EtatFactureTransport, FirstThatHolds) {
  const Json avecRetour = Json::parse(R"([{"retour_remis_le": "2026-11-05"}])");
  const Json sansRetour = Json::parse(R"([{"retour_remis_le": "2026-11-05"}, {"retour_remis_le": null}])");
  const Json remise = Json::parse(R"({"remise_le": "2026-11-06", "annule_le": null})");
  const Json aRemettre = Json::parse(R"({"remise_le": null, "annule_le": null})");
  // A row read without `remise_le` differs from one where it is null: the absent key must not
  // claim that the invoice still has to be handed over.
  const Json sansColonne = Json::parse(R"({"annule_le": null})");
  struct Cas {
    const char* nom;
    Json bons;
    ArgentDeLaFacture argent;
    Json facture;
    EtatFactureTransport etat;
  };
  // The order of the checks matters, since several states can fit one row. Cancellation beats full
  // payment, a partial payment beats a missing return slip, and a missing slip beats the handing
  // over. A net of −3150000 with nothing received counts as paid, because nothing is left to
  // collect.
  const Cas cas[] = {
      {"cancelled", avecRetour, {100, 100}, {{"annule_le", "2026-11-07T08:00:00Z"}}, EtatFactureTransport::annulee},
      {"paid", avecRetour, {100, 100}, remise, EtatFactureTransport::payee},
      {"partly paid, a note without return slip", sansRetour, {100, 40}, remise,
       EtatFactureTransport::payee_en_partie},
      {"unpaid, a note without return slip", sansRetour, {100, 0}, aRemettre, EtatFactureTransport::bloquee},
      {"not handed over", avecRetour, {100, 0}, aRemettre, EtatFactureTransport::a_remettre},
      {"read without its handing column", avecRetour, {100, 0}, sansColonne, EtatFactureTransport::a_recevoir},
      {"handed over", avecRetour, {100, 0}, remise, EtatFactureTransport::a_recevoir},
      {"a net below zero handed over", avecRetour, {-3150000, 0}, remise, EtatFactureTransport::payee},
  };
  for (const Cas& c : cas) EXPECT_EQ(etatFactureTransport(c.bons, c.argent, c.facture), c.etat) << c.nom;
  EXPECT_EQ(libelleEtatFactureTransport(EtatFactureTransport::payee_en_partie), "Payée en partie");
  EXPECT_EQ(libelleEtatFactureTransport(EtatFactureTransport::bloquee), "Bloquée : bon de retour");
}

TEST(NumeroFacture, RanksOfThePrefixOnly) {
  // Ranks compare as numbers: as text, VQM-9 would come after VQM-10 and the next number would
  // already be taken.
  EXPECT_EQ(prochainNumeroFacture("VQM", {"VQM-9", "VQM-10", ""}), "VQM-11");
  EXPECT_EQ(prochainNumeroFacture("VQM", {}), "VQM-1");
  // Another prefix, a non-numeric rank and an empty rank are all skipped; the spaces around VQM-3
  // are not held against it, so the next is 4.
  EXPECT_EQ(prochainNumeroFacture("VQM", {"VQN-40", "VQM-x1", "VQM-", " VQM-3 "}), "VQM-4");
  EXPECT_EQ(dernierNumeroFacture("VQM", {"VQM-9", "VQM-10", "VQM-2"}), "VQM-10");
  EXPECT_EQ(dernierNumeroFacture("VQM", {"AB-1"}), std::nullopt);
  EXPECT_EQ(rangDuNumero("VQM", "VQM-0271"), 271);
  EXPECT_EQ(rangDuNumero("VQM", "vqm-271"), std::nullopt);
  // Sixteen digits are refused as a rank instead of being read as a huge number.
  EXPECT_EQ(rangDuNumero("VQM", "VQM-1234567890123456"), std::nullopt);
}

TEST(PhraseDuGroupe, CountThenThePartsPresent) {
  using E = EtatFactureTransport;
  const auto texte = [](const std::vector<FactureAResumer>& f) { return socle::texteDe(phraseDuGroupe(f)); };
  // When every invoice shares one state, the phrase gives a single net sum, 1000000 + 200000, and
  // names the state once.
  EXPECT_EQ(texte({{"VQM-1", E::bloquee, 1000000, 0}, {"VQM-2", E::bloquee, 200000, 0}}),
            "2 factures, net 1\u202F200\u202F000\u00A0GNF, bloqué");
  // Mixed states get one sum each, in a fixed order. The two paid invoices merge into 5000 + 6000
  // = 11000, while the cancelled one is only counted, its 7000 left out.
  EXPECT_EQ(texte({{"VQM-1", E::bloquee, 1000, 0},
                   {"VQM-2", E::a_remettre, 2000, 0},
                   {"VQM-3", E::a_recevoir, 3000, 0},
                   {"VQM-4", E::payee_en_partie, 4000, 0},
                   {"VQM-5", E::payee, 5000, 0},
                   {"VQM-6", E::payee, 6000, 0},
                   {"VQM-7", E::annulee, 7000, 0}}),
            "7 factures, 1\u202F000\u00A0GNF bloqué, 2\u202F000\u00A0GNF à remettre, 3\u202F000\u00A0GNF à recevoir, "
            "4\u202F000\u00A0GNF payée en partie, 11\u202F000\u00A0GNF payées, 1 annulée");
  // Blocked and cancelled invoices do not count: 32400 + 600 = 33000. The invoice without a number
  // adds its 600 to the amount but cannot appear in the list of numbers.
  const RetenueGardee r = retenueGardee({{"VQM-1", E::a_recevoir, 0, 32400},
                                         {"VQM-2", E::bloquee, 0, 1000},
                                         {"VQM-3", E::annulee, 0, 1000},
                                         {"VQM-4", E::payee, 0, 0},
                                         {std::nullopt, E::a_remettre, 0, 600}});
  EXPECT_EQ(r.montant, 33000);
  EXPECT_EQ(r.numeros, std::vector<std::string>{"VQM-1"});
}

}  // namespace
}  // namespace ambrelune::transport
