/*
 * Checks the batch of writes produced when a client invoice is created or cancelled. Creation
 * gives PUTs, the invoice first and then its lines, with ids supplied by the caller; cancellation
 * gives a single PATCH.
 */
#include "marketeur/argent/factures_clients.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "socle/societe_de_test.h"

namespace ambrelune::marketeur {
namespace {

const socle::ContexteEcriture CONTEXTE = socle::essai::contexte("utilisatrice");

TEST(CreerFacture, WritesTheInvoiceWithoutNumberThenOneLinePerNoteInOrder) {
  // Ids are used in order: f1 for the invoice, l1 for b2, l2 for b1. The notes keep the order
  // given, not a sorted one.
  const auto lot = creerFacture({"client", "Kaloum Pétrole", {"b2", "b1"}, "2026-11-06"}, CONTEXTE, {"f1", "l1", "l2"});
  struct Cas {
    const char* table;
    const char* id;
    Json donnees;
  } const attendus[] = {
      {"factures_clients", "f1",
       {{"abonne_id", CONTEXTE.abonneId}, {"client_id", "client"}, {"client_nom", "Kaloum Pétrole"}, {"numero", nullptr},
        {"annee", 2026}, {"datee_du", "2026-11-06"}, {"annule_le", nullptr}, {"annule_motif", nullptr},
        {"annule_par", nullptr}, {"cree_par", "utilisatrice"}, {"cree_le", CONTEXTE.maintenant}}},
      {"lignes_facture_client", "l1",
       {{"abonne_id", CONTEXTE.abonneId}, {"facture_id", "f1"}, {"bon_livraison_id", "b2"}, {"cree_le", CONTEXTE.maintenant}}},
      {"lignes_facture_client", "l2",
       {{"abonne_id", CONTEXTE.abonneId}, {"facture_id", "f1"}, {"bon_livraison_id", "b1"}, {"cree_le", CONTEXTE.maintenant}}},
  };
  ASSERT_EQ(lot.size(), std::size(attendus));
  for (std::size_t i = 0; i < lot.size(); ++i) {
    EXPECT_EQ(lot[i].table, attendus[i].table) << i;
    EXPECT_EQ(lot[i].operation, "PUT") << i;
    EXPECT_EQ(lot[i].id, attendus[i].id) << i;
    EXPECT_EQ(lot[i].donnees, attendus[i].donnees) << i;
  }
  // Two notes need three ids, one for the invoice and one per line, so two ids throw.
  EXPECT_THROW(creerFacture({"client", "Kaloum Pétrole", {"b2", "b1"}, "2026-11-06"}, CONTEXTE, {"f1", "l1"}),
               std::invalid_argument)
      << "an id short";
}

TEST(AnnulerFacture, MarksItCancelledNowWithTheReasonTrimmedAndWhoDidIt) {
  const auto lot = annulerFacture("f1", "  mauvaise date ", CONTEXTE);
  ASSERT_EQ(lot.size(), 1u);
  EXPECT_EQ(lot[0].operation, "PATCH");
  // The whole patch is compared, so it must hold these three fields and nothing else of the
  // invoice.
  EXPECT_EQ(lot[0].donnees, Json({{"annule_le", CONTEXTE.maintenant}, {"annule_motif", "mauvaise date"}, {"annule_par", "utilisatrice"}}));
}

}  // namespace
}  // namespace ambrelune::marketeur
