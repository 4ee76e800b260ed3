/*
 * Checks the menu's counters, where a number is paired with the title worded for it, such as 3 and
 * "3 bons de commande à servir". Most of the functions filter rows down to those that still need
 * action and count them, while dossiersASuivre is given its number directly. The day and the delay
 * are arguments, so results do not depend on the date of the run.
 */
#include "marketeur/compteurs_du_menu.h"

#include <gtest/gtest.h>

#include "marketeur/lignes_de_test.h"

namespace ambrelune::marketeur {
namespace {

using essai::lignes;

TEST(CompteursDuMenu, TitleThePluralAboveOneElseTheSingular) {
  // Orders to handle and orders served in part count; served and cancelled ones do not, which
  // leaves 3 of the 5.
  EXPECT_EQ(commandesAServir(Json::parse(R"(["a_traiter", "en_partie_servie", "a_traiter", "servie", "annulee"])")),
            (Compteur{3, "3 bons de commande à servir"}));
  EXPECT_EQ(commandesAServir(Json::parse(R"(["a_traiter"])")), (Compteur{1, "1 bon de commande à servir"}));
  EXPECT_EQ(dossiersASuivre(2), (Compteur{2, "2 dossiers de réception à suivre"}));
  EXPECT_EQ(dossiersASuivre(1234).titre, "1\u202F234 dossiers de réception à suivre");
}

TEST(CompteursDuMenu, CountTheNotesToMoveOnAndALateReturnOnly) {
  const Json bons = lignes("bons_livraison", R"([
    {"produit_id": "essence"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z", "edite_signe_le": "2026-11-01T09:00:00Z"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z", "edite_signe_le": "2026-11-01T09:00:00Z",
     "charge_le": "2026-11-01T10:00:00Z"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z", "livre_signe_le": "2026-11-02T08:00:00Z"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z", "livre_signe_le": "2026-11-06T08:00:00Z"},
    {"produit_id": "essence", "imprime_le": "2026-11-01T08:00:00Z", "livre_signe_le": "2026-11-02T08:00:00Z",
     "retour_recu_le": "2026-11-05T08:00:00Z"},
    {"produit_id": "essence", "annule_le": "2026-11-01T08:00:00Z"}
  ])");
  // In preparation, printed to sign, in the circuit and the return late since 7 days count; loaded (en
  // route), a return still awaited within the threshold, a return received and a cancelled note do not.
  EXPECT_EQ(bonsAFaireAvancer(bons, "2026-11-09", 7), (Compteur{4, "4 bons de livraison à faire avancer"}));
  // The delay includes its last day. A return signed on 2 November is exactly 7 days old on the
  // 9th and already counts at 7; with a delay of 3, the one of 6 November, exactly 3 days old,
  // joins it and makes 5.
  EXPECT_EQ(bonsAFaireAvancer(bons, "2026-11-09", 3).valeur, 5);
}

TEST(CompteursDuMenu, LeaveOutTheCarrierInvoicesCheckedDisputedOrWaitingForAReturnSlip) {
  const Json factures = lignes("factures_transporteur", R"([
    {"id": "f1"},
    {"id": "f2", "controlee_le": "2026-11-02T08:00:00Z"},
    {"id": "f3", "desaccord_le": "2026-11-02T08:00:00Z"},
    {"id": "f4"},
    {"id": "f5"}
  ])");
  const Json lignesDesFactures = lignes("lignes_facture_transporteur", R"([
    {"facture_id": "f1", "bon_livraison_id": "b-revenu"},
    {"facture_id": "f4", "bon_livraison_id": "b-revenu"},
    {"facture_id": "f4", "bon_livraison_id": "b-attendu"},
    {"facture_id": "f5", "bon_livraison_id": "b-annule"}
  ])");
  const Json bons = lignes("bons_livraison", R"([
    {"id": "b-revenu", "retour_recu_le": "2026-11-05T08:00:00Z"},
    {"id": "b-attendu"},
    {"id": "b-annule", "annule_le": "2026-11-05T08:00:00Z"}
  ])");
  // f1 and f5 remain. One slip still awaited holds back f4 even though its other note has come
  // back, while the cancelled note of f5 leaves no return to wait for.
  EXPECT_EQ(facturesAControler(factures, lignesDesFactures, bons), (Compteur{2, "2 factures à contrôler"}));
}

TEST(CompteursDuMenu, CountTheReceivedInvoicesOverdueByWhatRemainsToPay) {
  const Json factures = Json::parse(R"([
    {"datee_du": "2026-09-01", "delai_jours": 30, "montant": 1000000, "paiements": []},
    {"datee_du": "2026-09-01", "delai_jours": 30, "montant": 1000000,
     "paiements": [{"montant": 1000000, "annule_le": null}]},
    {"datee_du": "2026-09-01", "delai_jours": 30, "montant": 1000000,
     "paiements": [{"montant": 1000000, "annule_le": "2026-10-05T08:00:00Z"}]},
    {"datee_du": "2026-11-01", "delai_jours": 30, "montant": 1000000, "paiements": []}
  ])");
  // The first invoice was due 30 days after 1 September and is unpaid. The second is settled; the
  // third counts because a cancelled payment leaves its whole amount due. The fourth falls due in
  // December.
  EXPECT_EQ(facturesEnRetard(factures, "2026-11-09", 0), (Compteur{2, "2 factures en retard de paiement"}));
}

TEST(CompteursDuMenu, CountTheSommiersInAlertByTheNatureOfTheAlert) {
  const Json alertes = Json::parse(R"([{"nature": "ecart_sommier"}, {"nature": "facture_en_retard"},
    {"nature": "sommier_bas"}, {"nature": "credit_echu"}, {"nature": "ecart_sommier"}, {"nature": "bon_a_retourner"}])");
  // Two ecart_sommier and one sommier_bas make 3; the alerts about an invoice, a credit or a note
  // to return are left out.
  EXPECT_EQ(sommiersEnAlerte(alertes), (Compteur{3, "3 sommiers en alerte"}));
  EXPECT_EQ(sommiersEnAlerte(Json::array({alertes[2]})), (Compteur{1, "1 sommier en alerte"}));
}

}  // namespace
}  // namespace ambrelune::marketeur
