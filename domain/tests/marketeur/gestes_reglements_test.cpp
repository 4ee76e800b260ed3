/*
 * Checks the writes built for a payment: recording it, giving money back, noting or removing its
 * cashing day, and cancelling it. The functions return a lot of operations without storing
 * anything, so the tests read the operation, id and columns directly. Recording and giving back
 * share one filled-in form, while the later gestures take the payment's id and send just the
 * columns they change.
 */
#include "marketeur/gestes_reglements.h"

#include <gtest/gtest.h>

#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

using socle::essai::uuid;

// Fills in fields that do not suit the kind, such as a cheque number on a cash payment, so the
// tests show which ones the lot clears. The padded number and bank show the trimming.
Json saisie(const char* genre, bool dejaEncaisse = false) {
  return {{"genre", genre},         {"client_id", uuid(700)}, {"facture_id", uuid(710)}, {"bon_commande_id", nullptr},
          {"montant", 600000},      {"date_reglement", "2026-11-06"}, {"cheque_numero", " 0012345 "},
          {"banque", " BICIGUI "},  {"certifie", true},       {"echeance_le", "2026-12-06"},
          {"dejaEncaisse", dejaEncaisse}};
}

TEST(LotEnregistrerReglement, HandsAChequeOverOnItsDayAndCashesTransfersAndCashAtOnce) {
  struct Cas {
    const char* nom;
    Json saisie;
    Json attendu;  // the columns that depend on the kind
  };
  // A cheque is handed over on the payment's day and stays uncashed unless typed as cashed.
  // Transfers and cash are cashed that day even with dejaEncaisse false. The due day 2026-12-06
  // survives for a credit sale alone, and a transfer keeps its bank but not the cheque number.
  const Cas cas[] = {
      {"a cheque", saisie("cheque"),
       {{"cheque_numero", "0012345"}, {"banque", "BICIGUI"}, {"certifie", 1}, {"echeance_le", nullptr},
        {"remis_le", "2026-11-06"}, {"encaisse_le", nullptr}}},
      {"a cheque typed as cashed", saisie("cheque", true),
       {{"cheque_numero", "0012345"}, {"banque", "BICIGUI"}, {"certifie", 1}, {"echeance_le", nullptr},
        {"remis_le", "2026-11-06"}, {"encaisse_le", "2026-11-06"}}},
      {"a transfer", saisie("virement"),
       {{"cheque_numero", nullptr}, {"banque", "BICIGUI"}, {"certifie", 0}, {"echeance_le", nullptr},
        {"remis_le", nullptr}, {"encaisse_le", "2026-11-06"}}},
      {"cash", saisie("especes"),
       {{"cheque_numero", nullptr}, {"banque", nullptr}, {"certifie", 0}, {"echeance_le", nullptr},
        {"remis_le", nullptr}, {"encaisse_le", "2026-11-06"}}},
      {"a credit sale", saisie("credit"),
       {{"cheque_numero", nullptr}, {"banque", nullptr}, {"certifie", 0}, {"echeance_le", "2026-12-06"},
        {"remis_le", nullptr}, {"encaisse_le", nullptr}}},
  };
  for (const Cas& c : cas) {
    const auto lot = lotEnregistrerReglement(c.saisie, socle::essai::contexte(), uuid(720));
    ASSERT_EQ(lot.size(), 1U);
    EXPECT_EQ(lot[0].operation, "PUT");
    EXPECT_EQ(lot[0].id, uuid(720));
    const Json& d = lot[0].donnees;
    EXPECT_EQ(d["sens"], "recu") << c.nom;
    EXPECT_EQ(d["facture_id"], uuid(710)) << c.nom;
    // The creation time comes from the context, whereas the handing-over and cashing days come
    // from the typed 2026-11-06.
    EXPECT_EQ(d["cree_le"], "2026-11-09T10:52:00Z") << c.nom;
    EXPECT_TRUE(d["annule_le"].is_null() && d["annule_motif"].is_null() && d["annule_par"].is_null()) << c.nom;
    for (const auto& [colonne, valeur] : c.attendu.items()) EXPECT_EQ(d[colonne], valeur) << c.nom << " " << colonne;
  }
}

TEST(LotRendreAuClient, GivesBackOnItsDayPayingNoInvoice) {
  // The form names an invoice, is certified and is not marked as cashed. Giving back clears the
  // first two, yet still sets the cashing day, even for a cheque.
  const Json d = lotRendreAuClient(saisie("cheque"), socle::essai::contexte(), uuid(721)).front().donnees;
  EXPECT_EQ(d["sens"], "rendu");
  EXPECT_TRUE(d["facture_id"].is_null() && d["bon_commande_id"].is_null() && d["remis_le"].is_null());
  EXPECT_EQ(d["certifie"], 0);
  EXPECT_EQ(d["cheque_numero"], "0012345");
  EXPECT_EQ(d["encaisse_le"], "2026-11-06");
}

TEST(GestesSurUnReglement, NoteOrRemoveTheCashingDayOrCancelWithTheTrimmedReason) {
  // Whole-object equality also proves that no other column is sent, so the gesture cannot
  // overwrite the rest of the payment.
  EXPECT_EQ(lotNoterEncaissement(uuid(720), "2026-11-10").front().donnees, (Json{{"encaisse_le", "2026-11-10"}}));
  EXPECT_EQ(lotRemettreAEncaisser(uuid(720)).front().donnees, (Json{{"encaisse_le", nullptr}}));
  const auto annule = lotAnnulerReglement(uuid(720), " Chèque sans provision ", socle::essai::contexte(uuid(70)));
  EXPECT_EQ(annule.front().operation, "PATCH");
  EXPECT_EQ(annule.front().donnees, (Json{{"annule_le", "2026-11-09T10:52:00Z"},
                                          {"annule_motif", "Chèque sans provision"},
                                          {"annule_par", uuid(70)}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
