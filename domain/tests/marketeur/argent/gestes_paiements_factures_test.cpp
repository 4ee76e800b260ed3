/*
 * Checks the writes produced when a payment is recorded on an invoice and when it is cancelled.
 * lotPayer turns the typed payment into one full row to insert, keeping only the fields that suit
 * its mode, and lotAnnulerPaiementDeFacture into a partial update. Both take user and instant from
 * the writing context, so the expected rows can be compared whole.
 */
#include "marketeur/argent/gestes_paiements_factures.h"

#include <gtest/gtest.h>

namespace ambrelune::marketeur {
namespace {

constexpr const char* MAINTENANT = "2026-11-09T10:00:00.000Z";

socle::ContexteEcriture contexteDe(const char* utilisateur) {
  socle::ContexteEcriture c;
  c.abonneId = "a";
  c.utilisateurId = utilisateur;
  c.maintenant = MAINTENANT;
  return c;
}

// Takes the row by value, so the shared base is left untouched; keys in changes replace or extend
// it.
Json avec(Json ligne, const Json& changes) {
  ligne.update(changes);
  return ligne;
}

// Lists each column, nulls included, because the comparison is on the entire row: a column left
// out or added by lotPayer would fail.
Json paiementNote(const Json& changes) {
  const Json p = {{"abonne_id", "a"}, {"facture_transporteur_id", nullptr}, {"facture_recue_id", nullptr}, {"date_paiement", "2026-11-09"},
            {"mode", "cheque"}, {"montant", 6000000}, {"banque", nullptr}, {"cheque_numero", nullptr},
            {"carburant_litres", nullptr}, {"carburant_prix_litre", nullptr}, {"carburant_bon_id", nullptr},
            {"note", nullptr}, {"annule_le", nullptr}, {"annule_motif", nullptr}, {"annule_par", nullptr},
            {"cree_par", "u"}, {"cree_le", MAINTENANT}};
  return avec(p, changes);
}

TEST(LotPayer, KeepsOnlyWhatTheModeCarriesTrimmedOnTheInvoiceGiven) {
  struct Cas {
    const char* nom;
    Json facture, paiement, attendu;
  };
  // Has no mode: each case adds its own. Bank and cheque number are filled in from the start, so
  // the modes that do not carry them must drop them.
  const Json saisi = {{"date", "2026-11-09"}, {"montant", 6000000}, {"banque", " BICIGUI "}, {"chequeNumero", " 0041 "},
                      {"litres", nullptr}, {"prixDuLitre", nullptr}, {"bonId", nullptr}, {"note", "  "}};
  const Cas cas[] = {
      {"a cheque of a carrier invoice: its number and bank trimmed, a blank note null",
       {{"facture_transporteur_id", "f"}}, avec(saisi, {{"mode", "cheque"}}),
       paiementNote({{"facture_transporteur_id", "f"}, {"banque", "BICIGUI"}, {"cheque_numero", "0041"}})},
      {"a transfer of a received invoice: no cheque number though one was typed",
       {{"facture_recue_id", "r"}}, avec(saisi, {{"mode", "virement"}, {"note", " en retard "}}),
       paiementNote({{"facture_recue_id", "r"}, {"mode", "virement"}, {"banque", "BICIGUI"}, {"note", "en retard"}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(lotPayer(c.facture, c.paiement, contexteDe("u"), "p"),
              (std::vector<socle::Ecriture>{{"paiements_factures", "PUT", "p", c.attendu}}));
  }
  // 2 000 L × 1 160 050 centimes = 2 320 100 000 centimes, which is the 23 201 000 GNF of the
  // amount.
  const Json carburant =
      avec(saisi, {{"mode", "carburant"}, {"montant", 23201000}, {"litres", 2000}, {"prixDuLitre", 1160050}, {"bonId", "b"}});
  const auto lot = lotPayer({{"facture_transporteur_id", "f"}}, carburant, contexteDe("u"), "p");
  // Stops the test here if the batch is empty, before lot[0] is read.
  ASSERT_EQ(lot.size(), 1u);
  EXPECT_EQ(lot[0].donnees, paiementNote({{"facture_transporteur_id", "f"}, {"mode", "carburant"}, {"montant", 23201000},
                                          {"carburant_litres", 2000}, {"carburant_prix_litre", 1160050}, {"carburant_bon_id", "b"}}))
      << "in fuel neither bank nor cheque number is kept";
}

TEST(LotAnnulerPaiementDeFacture, CancelsAtTheInstantByTheWritingUserWithTheReasonTrimmed) {
  // Only the three cancellation columns are sent, so the amount and the rest of the payment are
  // not rewritten.
  EXPECT_EQ(lotAnnulerPaiementDeFacture("p", " chèque perdu ", contexteDe("u")),
            (std::vector<socle::Ecriture>{{"paiements_factures", "PATCH", "p",
                                           {{"annule_le", MAINTENANT}, {"annule_motif", "chèque perdu"}, {"annule_par", "u"}}}}));
  // A blank reason is stored as null, not as an empty string.
  EXPECT_EQ(lotAnnulerPaiementDeFacture("p", " ", contexteDe("u"))[0].donnees["annule_motif"], nullptr);
}

}  // namespace
}  // namespace ambrelune::marketeur
