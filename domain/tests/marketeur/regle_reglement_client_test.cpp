/*
 * Replays writes to client settlements against an in-memory company and checks the verdict:
 * accepted, refused with a code and a field, or accepted with an alert. PUT rows create a
 * settlement under a new id, and PATCH rows change one that societe() already holds. Much of the
 * written data comes from the lot functions that build these writes, so the tests also check that
 * what they produce passes the rule. Refused cases then bend one or two fields of such a valid
 * write.
 */
#include "marketeur/regle_reglement_client.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"
#include "marketeur/gestes_reglements.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// The day in this text and the next is the date_reglement set in reglement() and saisie(),
// 2026-11-06, written day first. Changing the date there means changing both messages. The wording
// differs because the rule speaks of a cheque in one case and of a settlement in the other.
const char* const CHEQUE_AVANT_RECU = "Un chèque ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du 06/11/2026.";
const char* const VIREMENT_AVANT_RECU = "Un règlement ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du 06/11/2026.";
const char* const REMETTEZ = "Remettez-le à encaisser, puis notez la bonne date.";
const char* const FICHE_REFUSEE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce règlement.";

const std::string CLIENT = uuid(700);
const std::string AUTRE_CLIENT = uuid(701);
const std::string FACTURE = uuid(710);  // 500 000 GNF, a cheque of 250 000 on it
const std::string FACTURE_D_AUTRUI = uuid(711);
const std::string FACTURE_ANNULEE = uuid(712);
const std::string FACTURE_A_CREDIT = uuid(713);
const std::string COMMANDE = uuid(720);
const std::string COMMANDE_D_AUTRUI = uuid(721);
const std::string CHEQUE = uuid(730);
const std::string CHEQUE_ENCAISSE = uuid(731);
const std::string VIREMENT = uuid(732);
const std::string ANNULE = uuid(733);
const std::string NOUVEAU = uuid(740);

// Builds a stored row with cheque number and bank filled in whatever the genre. The default for
// plus is a null Json, not an empty object, hence the is_object test before merging. Keys in plus
// replace those set here.
Json reglement(const std::string& id, const std::string& facture, const char* genre, std::int64_t montant, const Json& plus = {}) {
  Json r = {{"id", id},           {"abonne_id", SOCIETE}, {"client_id", CLIENT}, {"facture_id", facture},
            {"genre", genre},     {"sens", "recu"},       {"montant", montant},  {"date_reglement", "2026-11-06"},
            {"cheque_numero", "0012345"}, {"banque", "BICIGUI"}, {"cree_le", "2026-11-06T09:00:00Z"}};
  return plus.is_object() ? avec(r, plus) : r;
}

// The invoice total is not stored: it follows from its line and the delivery note, 400 litres at
// 125 000 per hundred litres, so 4 × 125 000 = 500 000 GNF. On that invoice stand a cheque of 250
// 000 and a cancelled cash payment of 900 000, which must not count as received. FACTURE_A_CREDIT
// already carries a credit sale, which the case of a second credit sale needs. Changing a
// quantity, price or amount here shifts the figures expected in the alert test.
socle::LecteurMemoire societe() {
  socle::LecteurMemoire l = approvisionnement();
  l.avec("clients", {{"id", CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Kaloum Pétrole"}, {"actif", 1}})
      .avec("clients", {{"id", AUTRE_CLIENT}, {"abonne_id", SOCIETE}, {"nom", "Matoto Services"}, {"actif", 1}})
      .avec("bons_livraison", {{"id", uuid(750)}, {"abonne_id", SOCIETE}, {"quantite_litres", 400}, {"prix_vente", 125000}})
      .avec("factures_clients", {{"id", FACTURE}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}})
      .avec("factures_clients", {{"id", FACTURE_D_AUTRUI}, {"abonne_id", SOCIETE}, {"client_id", AUTRE_CLIENT}})
      .avec("factures_clients", {{"id", FACTURE_ANNULEE}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}, {"annule_le", "2026-11-05T09:00:00Z"}})
      .avec("factures_clients", {{"id", FACTURE_A_CREDIT}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}})
      .avec("lignes_facture_client", {{"id", uuid(751)}, {"abonne_id", SOCIETE}, {"facture_id", FACTURE}, {"bon_livraison_id", uuid(750)}})
      .avec("bons_commande", {{"id", COMMANDE}, {"abonne_id", SOCIETE}, {"client_id", CLIENT}})
      .avec("bons_commande", {{"id", COMMANDE_D_AUTRUI}, {"abonne_id", SOCIETE}, {"client_id", AUTRE_CLIENT}})
      .avec("reglements_clients", reglement(CHEQUE, FACTURE, "cheque", 250000, {{"remis_le", "2026-11-06"}}))
      .avec("reglements_clients", reglement(CHEQUE_ENCAISSE, FACTURE_A_CREDIT, "cheque", 1000, {{"encaisse_le", "2026-11-07"}}))
      .avec("reglements_clients", reglement(VIREMENT, FACTURE_A_CREDIT, "virement", 1000, {{"encaisse_le", "2026-11-06"}}))
      .avec("reglements_clients", reglement(ANNULE, FACTURE, "especes", 900000,
                                            {{"annule_le", "2026-11-07T09:00:00Z"}, {"annule_motif", "Doublon"}}))
      .avec("reglements_clients", reglement(uuid(734), FACTURE_A_CREDIT, "credit", 5000, {{"echeance_le", "2026-12-06"}}));
  return l;
}

// The form as filled in, aimed at FACTURE, with the fields for cheques and for credit sales both
// given. A case can then switch the genre without adding anything. A null in plus clears a field,
// which is how the cases drop the invoice or the due day.
Json saisie(const char* genre, const Json& plus = Json::object()) {
  return avec({{"genre", genre}, {"client_id", CLIENT}, {"facture_id", FACTURE}, {"bon_commande_id", nullptr}, {"montant", 100000},
               {"date_reglement", "2026-11-06"}, {"cheque_numero", "0012345"}, {"banque", "BICIGUI"}, {"certifie", false},
               {"echeance_le", "2026-12-06"}, {"dejaEncaisse", false}},
              plus);
}
// Takes the data of the first write in the lot, so the settlement row must stay at the front of
// what lotEnregistrerReglement returns.
Json nouveau(const char* genre, const Json& plus = Json::object()) {
  return lotEnregistrerReglement(saisie(genre, plus), socle::essai::contexte(), NOUVEAU).front().donnees;
}

TEST(RegleReglementClient, JudgesWhatANewSettlementPaysAndHow) {
  const Json rendu = lotRendreAuClient(saisie("cheque"), socle::essai::contexte(), NOUVEAU).front().donnees;
  // Changes passed to nouveau() go through the form, while those made with avec() are applied to
  // the finished row. The second way is needed for annule_le, sens and encaisse_le, which the form
  // does not have, and for a refund with a forbidden genre or invoice. The last braces hold the
  // expected refusal as code, message, field and advice on what to do next; empty braces expect
  // acceptance. The settlement is dated 2026-11-06, so a due day or a cashing on 2026-11-05 falls
  // one day too early.
  const CasDeRegle cas[] = {
      {"a cheque on the invoice", "PUT", NOUVEAU, nouveau("cheque"), {}},
      {"a transfer with the order", "PUT", NOUVEAU, nouveau("virement", {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE}}), {}},
      {"a cheque given back", "PUT", NOUVEAU, rendu, {}},
      {"created cancelled", "PUT", NOUVEAU, avec(nouveau("cheque"), {{"annule_le", "2026-11-06T09:00:00Z"}}), {"annulation_a_la_creation", nullptr, "annule_le"}},
      {"paid in kind", "PUT", NOUVEAU, nouveau("nature"), {"genre_invalide", nullptr, "genre"}},
      {"lent", "PUT", NOUVEAU, avec(nouveau("cheque"), {{"sens", "prete"}}), {"sens_invalide", nullptr, "sens"}},
      {"of nothing", "PUT", NOUVEAU, nouveau("cheque", {{"montant", 0}}), {"montant_invalide", nullptr, "montant"}},
      {"dated the French way", "PUT", NOUVEAU, nouveau("cheque", {{"date_reglement", "06/11/2026"}}), {"date_invalide", nullptr, "date_reglement"}},
      {"of a client refused before", "PUT", NOUVEAU, nouveau("cheque", {{"client_id", uuid(709)}}), {"reference_absente", nullptr, "client_id", FICHE_REFUSEE}},
      {"a credit given back", "PUT", NOUVEAU, avec(rendu, {{"genre", "credit"}}), {"rendu_a_credit", nullptr, "genre"}},
      {"given back on an invoice", "PUT", NOUVEAU, avec(rendu, {{"facture_id", FACTURE}}), {"rendu_sans_facture", nullptr, "facture_id"}},
      {"received for nothing", "PUT", NOUVEAU, nouveau("cheque", {{"facture_id", nullptr}}), {"facture_manquante", nullptr, "facture_id"}},
      {"on the invoice and the order", "PUT", NOUVEAU, nouveau("cheque", {{"bon_commande_id", COMMANDE}}), {"cible_en_trop", nullptr, "bon_commande_id"}},
      {"on an invoice refused before", "PUT", NOUVEAU, nouveau("cheque", {{"facture_id", uuid(719)}}), {"reference_absente", nullptr, "facture_id", "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce règlement."}},
      {"on another client's invoice", "PUT", NOUVEAU, nouveau("cheque", {{"facture_id", FACTURE_D_AUTRUI}}), {"facture_d_un_autre_client", nullptr, "facture_id"}},
      {"on a cancelled invoice", "PUT", NOUVEAU, nouveau("cheque", {{"facture_id", FACTURE_ANNULEE}}), {"facture_annulee", nullptr, "facture_id"}},
      {"a second credit sale", "PUT", NOUVEAU, nouveau("credit", {{"facture_id", FACTURE_A_CREDIT}}), {"facture_deja_a_credit", nullptr, "facture_id"}},
      {"on another client's order", "PUT", NOUVEAU, nouveau("cheque", {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE_D_AUTRUI}}), {"commande_d_un_autre_client", nullptr, "bon_commande_id"}},
      {"a credit sale on an order", "PUT", NOUVEAU, nouveau("credit", {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE}}), {"credit_sur_commande", nullptr, "genre"}},
      {"a cheque without number", "PUT", NOUVEAU, nouveau("cheque", {{"cheque_numero", "  "}}), {"cheque_sans_numero", nullptr, "cheque_numero"}},
      {"a cheque without bank", "PUT", NOUVEAU, nouveau("cheque", {{"banque", ""}}), {"cheque_sans_banque", nullptr, "banque"}},
      {"a credit sale without due day", "PUT", NOUVEAU, nouveau("credit", {{"echeance_le", nullptr}}), {"echeance_manquante", nullptr, "echeance_le"}},
      {"a credit sale due before", "PUT", NOUVEAU, nouveau("credit", {{"echeance_le", "2026-11-05"}}), {"echeance_invalide", nullptr, "echeance_le"}},
      {"a credit sale cashed", "PUT", NOUVEAU, avec(nouveau("credit"), {{"encaisse_le", "2026-11-06"}}), {"credit_encaisse", nullptr, "encaisse_le"}},
      {"a transfer cashed before", "PUT", NOUVEAU, avec(nouveau("virement"), {{"encaisse_le", "2026-11-05"}}), {"date_encaissement_invalide", VIREMENT_AVANT_RECU, "encaisse_le"}},
  };
  verifierLesCas(societe(), "reglements_clients", cas);
}

// A settlement is frozen except for two changes: the cashing day of a cheque and the cancellation
// with its reason.
TEST(RegleReglementClient, TakesOnlyTheCashingOfAReceivedChequeOrTheCancellation) {
  const Json annulation = lotAnnulerReglement(CHEQUE, " Sans provision ", socle::essai::contexte()).front().donnees;
  // Correcting a cashing day takes two writes: CHEQUE_ENCAISSE, cashed on 2026-11-07, refuses
  // 2026-11-09 directly but accepts being put back to uncashed first. A transfer refuses even a
  // null cashing day, since that step belongs to cheques. A cancelled settlement refuses a new
  // amount, yet writing its own 900 000 again passes because nothing changes, so sending the same
  // value twice does no harm.
  const CasDeRegle cas[] = {
      {"a cheque cashed", "PATCH", CHEQUE, lotNoterEncaissement(CHEQUE, "2026-11-09").front().donnees, {}},
      {"a cheque taken back to cash", "PATCH", CHEQUE_ENCAISSE, lotRemettreAEncaisser(CHEQUE_ENCAISSE).front().donnees, {}},
      {"a cashed cheque given another day", "PATCH", CHEQUE_ENCAISSE, {{"encaisse_le", "2026-11-09"}}, {"cheque_deja_encaisse", nullptr, "encaisse_le", REMETTEZ}},
      {"a cheque cashed before it came", "PATCH", CHEQUE, {{"encaisse_le", "2026-11-05"}}, {"date_encaissement_invalide", CHEQUE_AVANT_RECU, "encaisse_le"}},
      {"a cheque cashed the French way", "PATCH", CHEQUE, {{"encaisse_le", "09/11/2026"}}, {"date_encaissement_invalide", nullptr, "encaisse_le"}},
      {"a transfer cashed again", "PATCH", VIREMENT, {{"encaisse_le", nullptr}}, {"encaissement_sans_cheque", nullptr, "encaisse_le"}},
      {"its amount changed", "PATCH", CHEQUE, {{"montant", 300000}}, {"reglement_fige"}},
      {"cancelled with its reason", "PATCH", CHEQUE, annulation, {}},
      {"cancelled with a new amount", "PATCH", CHEQUE, avec(annulation, {{"montant", 1}}), {"annulation_seule", nullptr, "montant"}},
      {"cancelled without reason", "PATCH", CHEQUE, avec(annulation, {{"annule_motif", " "}}), {"motif_manquant", nullptr, "annule_motif"}},
      {"a cancelled one changed", "PATCH", ANNULE, {{"montant", 1}}, {"reglement_annule"}},
      {"a cancelled one written the same", "PATCH", ANNULE, {{"montant", 900000}}, {}},
  };
  verifierLesCas(societe(), "reglements_clients", cas);
}

// Paying too much is not an error: the write is accepted and the surplus is announced as an
// advance. The cheque of 250 000 already there plus 600 000 makes 850 000 received for 500 000,
// which leaves 350 000. The cancelled 900 000 is left out of the sum.
TEST(RegleReglementClient, AcceptsMoneyBeyondTheInvoiceWithTheClientsAdvanceInItsAlert) {
  const auto verdict = rejouerSur(societe(), "reglements_clients", "PUT", NOUVEAU, nouveau("cheque", {{"montant", 600000}}));
  ASSERT_TRUE(verdict.accepte);
  // This stops the test before alertes[0] is read from an empty list.
  ASSERT_EQ(verdict.alertes.size(), 1U);
  EXPECT_EQ(verdict.alertes[0].code, "reglement_depasse_la_facture");
  EXPECT_EQ(verdict.alertes[0].message,
            "Avec ce règlement, la facture a reçu 850\u202f000\u00a0GNF pour 500\u202f000\u00a0GNF : 350\u202f000\u00a0GNF deviennent "
            "une avance du client.");
  // The default amount of 100 000 brings the total to 350 000, still under 500 000, so no alert is
  // due.
  EXPECT_TRUE(rejouerSur(societe(), "reglements_clients", "PUT", NOUVEAU, nouveau("cheque")).alertes.empty());
}

}  // namespace
}  // namespace ambrelune::marketeur
