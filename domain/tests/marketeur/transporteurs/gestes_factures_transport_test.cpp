/*
 * Checks how actions on carrier invoices and delivery notes become batches of writes, and how a
 * few invoice texts are worded. Each batch is compared column by column, because the values sent
 * are what the rules will judge. Ids and the instant are passed in by the caller, so the results
 * are fully predictable. The batch builders tidy what was typed, trimming text and turning
 * booleans into 0 or 1, and leave refusals to the rules.
 */
#include "marketeur/transporteurs/gestes_factures_transport.h"

#include <gtest/gtest.h>

#include "marketeur/transporteurs/factures_du_transporteur.h"

namespace ambrelune::marketeur {
namespace {

constexpr const char* MAINTENANT = "2026-11-09T10:00:00.000Z";

// Supplies the subscriber and the instant; the builders take cree_le and the other time stamps
// from here.
socle::ContexteEcriture contexteDuBureau() {
  socle::ContexteEcriture c;
  c.abonneId = "a";
  c.maintenant = MAINTENANT;
  return c;
}

TEST(LotSaisirFacture, WritesTheInvoiceWithTheKeyItKeepsThenOneLinePerNote) {
  const Json saisie = {{"transporteur_id", "t"}, {"numero", " F-12 "}, {"datee_du", "2026-11-04"}, {"recue_le", "2026-11-05"},
                       {"montant_annonce", nullptr}, {"cle_tva", true},
                       {"bons", {{{"id", "b1"}, {"litres", 10000}}, {{"id", "b2"}, {"litres", 9950}}}}};
  // The first id goes to the invoice and the rest to the lines, in the order of the notes. Two
  // notes therefore need three ids.
  const auto lot = lotSaisirFacture(saisie, contexteDuBureau(), {"f", "l1", "l2"});
  ASSERT_EQ(lot.size(), 3u);
  // The typed number loses its blanks and cle_tva true is stored as 1. The check and disagreement
  // columns are written as explicit nulls, so the invoice starts with neither.
  EXPECT_EQ(lot[0], (socle::Ecriture{"factures_transporteur", "PUT", "f",
                                     {{"abonne_id", "a"}, {"transporteur_id", "t"}, {"numero", "F-12"}, {"datee_du", "2026-11-04"},
                                      {"recue_le", "2026-11-05"}, {"montant_annonce", nullptr}, {"cle_tva", 1}, {"controlee_le", nullptr},
                                      {"desaccord_le", nullptr}, {"desaccord_motif", nullptr}, {"cree_le", MAINTENANT}}}));
  EXPECT_EQ(lot[2], (socle::Ecriture{"lignes_facture_transporteur", "PUT", "l2",
                                     {{"abonne_id", "a"}, {"facture_id", "f"}, {"bon_livraison_id", "b2"}, {"litres_factures", 9950},
                                      {"cree_le", MAINTENANT}}}));
  // With one id too few the whole batch is refused by an exception, so no invoice is written with
  // a note missing.
  EXPECT_THROW(lotSaisirFacture(saisie, contexteDuBureau(), {"f", "l1"}), std::invalid_argument);
}

TEST(LotsDeLaFacture, CheckDisagreeAndCorrectTheInvoiceAtTheWritesInstant) {
  struct Cas {
    const char* nom;
    std::vector<socle::Ecriture> lot;
    Json donnees;
  };
  // Every action is a single PATCH on the invoice. The correction takes no context because it
  // stamps no instant: it copies the four typed values and clears the disagreement in the same
  // write, which the invoice rule requires.
  const Cas cas[] = {
      {"the check", lotValiderLeControle("f", contexteDuBureau()), {{"controlee_le", MAINTENANT}}},
      {"a disagreement, its reason trimmed", lotNoterUnDesaccord("f", "  litres faux ", contexteDuBureau()),
       {{"desaccord_le", MAINTENANT}, {"desaccord_motif", "litres faux"}}},
      {"a disagreement without reason: null, for the rule to say why", lotNoterUnDesaccord("f", " ", contexteDuBureau()),
       {{"desaccord_le", MAINTENANT}, {"desaccord_motif", nullptr}}},
      {"the corrected invoice lifts the disagreement",
       lotNoterLaFactureCorrigee("f", {{"numero", "F-12 bis"}, {"datee_du", "2026-11-06"}, {"recue_le", "2026-11-07"}, {"montant_annonce", 9000000}}),
       {{"numero", "F-12 bis"}, {"datee_du", "2026-11-06"}, {"recue_le", "2026-11-07"}, {"montant_annonce", 9000000},
        {"desaccord_le", nullptr}, {"desaccord_motif", nullptr}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.lot, (std::vector<socle::Ecriture>{{"factures_transporteur", "PATCH", "f", c.donnees}}));
  }
}

TEST(LotLivreEtRetourRecus, EntersAnArrivalNotYetEnteredWithTheShortageAsItsContrePlein) {
  // The arrival was not yet entered, so the 300 L missing are recorded both as the shortage and as
  // the contre-plein to charge, marked as not settled on the spot. All three instants are the
  // same.
  EXPECT_EQ(lotLivreEtRetourRecus("b", {300, false}, contexteDuBureau()),
            (std::vector<socle::Ecriture>{{"bons_livraison", "PATCH", "b",
                                           {{"livre_signe_le", MAINTENANT}, {"retour_recu_le", MAINTENANT}, {"manquant_litres", 300},
                                            {"contre_plein_litres", 300}, {"contre_plein_regle_sur_place", 0},
                                            {"arrivee_saisie_le", MAINTENANT}}}}));
  // With the arrival already entered the 300 is ignored, so what was recorded then is not
  // overwritten.
  EXPECT_EQ(lotLivreEtRetourRecus("b", {300, true}, contexteDuBureau()),
            (std::vector<socle::Ecriture>{
                {"bons_livraison", "PATCH", "b", {{"livre_signe_le", MAINTENANT}, {"retour_recu_le", MAINTENANT}}}}));
  EXPECT_EQ(lotRetourRecu("b", contexteDuBureau()),
            (std::vector<socle::Ecriture>{{"bons_livraison", "PATCH", "b", {{"retour_recu_le", MAINTENANT}}}}));
}

TEST(PiecesDesFactures, WriteTheDeductionsTheContrePleinAndTheNameOnALine) {
  // Zero carries no sign. Other amounts get the true minus sign U+2212 and not a hyphen, with
  // narrow no-break spaces between thousands.
  EXPECT_EQ(moins(0), "0");
  EXPECT_EQ(moins(1170000), "\u22121\u202F170\u202F000");
  const Json bons = Json::parse(R"([
      {"numeroComplet":"KVR/26/030","contre_plein_litres":100,"prix_contre_plein":1170000},
      {"numeroComplet":"KVR/26/031","contre_plein_litres":0,"prix_contre_plein":1170000},
      {"numeroComplet":"KVR/26/032","contre_plein_litres":20,"prix_contre_plein":1200000}])");
  // The price is shown per litre, so 1 170 000 becomes 11 700. Note 031 has 0 litres and is left
  // out; when that leaves nothing, a sentence replaces the list.
  EXPECT_EQ(detailDuContrePlein(bons),
            "bon de livraison KVR/26/030 \u00B7 100\u00A0L \u00D7 11\u202F700 ; bon de livraison KVR/26/032 \u00B7 20\u00A0L \u00D7 12\u202F000");
  EXPECT_EQ(detailDuContrePlein(Json::array({bons[1]})), "aucun sur ces bons de livraison");
  // The station's name is kept whole when a client name comes with it, loses "Station de " when
  // there is none, and gives way to the client's name when the station is null.
  EXPECT_EQ(nomDuClientSurLaLigne({{"station_nom", "Station de Kaloum"}, {"client_nom", "Kaloum"}}), "Station de Kaloum");
  EXPECT_EQ(nomDuClientSurLaLigne({{"station_nom", "Station de Kaloum Almamya"}}), "Kaloum Almamya");
  EXPECT_EQ(nomDuClientSurLaLigne({{"station_nom", nullptr}, {"client_nom", "Mines de Boké"}}), "Mines de Boké");
}

}  // namespace
}  // namespace ambrelune::marketeur
