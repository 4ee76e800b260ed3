/*
 * Checks the rules for client settlements: what may be recorded, and what little may change
 * afterwards. clientele builds two clients with invoices, orders and settlements in different
 * states, and small builders make the rows that are sent against them. One test looks at the alert
 * that comes with an accepted overpayment; the others pass tables of cases to verifierLesCas,
 * where empty braces mean accepted. After creation only cashing a cheque, putting it back to cash
 * or cancelling is allowed.
 */
#include "marketeur/argent/regle_reglement_client.h"

#include <gtest/gtest.h>

#include "marketeur/approvisionnement_de_test.h"
#include "marketeur/argent/reglements_clients.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;
using socle::essai::donneesCompletes;

// Station Kaloum's invoice F of 500 000 GNF (1 000 L at 500 GNF) already received a transfer of
// 250 000; its cheque of 100 000 on F2 is cashed, another waits; an order of Kaloum's is in progress.
const std::string KALOUM = uuid(200), TOTAL = uuid(201);
// F and F2 are Kaloum's live invoices, F_ANNULEE is Kaloum's but cancelled, and F_DE_TOTAL belongs
// to the other client, so each refusal about an invoice has its own target.
const std::string F = uuid(210), F2 = uuid(211), F_ANNULEE = uuid(212), F_DE_TOTAL = uuid(213);
const std::string COMMANDE = uuid(220), COMMANDE_DE_TOTAL = uuid(221);
// One stored settlement for each state the later changes start from: a transfer, a cashed cheque,
// a waiting cheque, a cancelled cheque and a credit sale.
const std::string VIREMENT = uuid(230), ENCAISSE = uuid(231), A_ENCAISSER = uuid(232), ANNULE = uuid(233),
                  CREDIT = uuid(234);
// Not stored by clientele, so a PUT on this id is a creation.
const std::string NOUVEAU = uuid(250);

// Gives a settlement received from Kaloum on 2026-11-05. That date is the reference for the cases
// on cashing days and due days: 2026-11-04 is too early for both.
Json reglement(const std::string& id, const char* genre, const std::string& facture, std::int64_t montant,
               const Json& plus = Json::object()) {
  return avec(donneesCompletes("reglements_clients", {{"id", id},
                                                       {"client_id", KALOUM},
                                                       {"facture_id", facture},
                                                       {"genre", genre},
                                                       {"sens", "recu"},
                                                       {"montant", montant},
                                                       {"date_reglement", "2026-11-05"},
                                                       {"cree_le", "2026-11-05T09:00:00Z"}}),
              plus);
}

// A cheque needs a number and a bank. They are merged before plus, so a case can still blank one
// of them to reach its refusal.
Json cheque(const std::string& id, const std::string& facture, std::int64_t montant, const Json& plus = Json::object()) {
  return reglement(id, "cheque", facture, montant,
                   avec({{"cheque_numero", "0042"}, {"banque", "BICIGUI"}, {"remis_le", "2026-11-05"}}, plus));
}

// Rows are chained table by table, and the ids tie them together: settlements point to invoices,
// the line points to the invoice and its delivery note, and everything hangs on a client.
socle::LecteurMemoire clientele() {
  socle::LecteurMemoire l;
  l.avec("clients", {{"id", KALOUM}, {"abonne_id", SOCIETE}, {"nom", "Station Kaloum"}})
      .avec("clients", {{"id", TOTAL}, {"abonne_id", SOCIETE}, {"nom", "Total"}});
  // The flag in each tuple becomes a cancellation instant or a JSON null; the null marks an
  // invoice as live.
  for (const auto& [id, client, annulee] : {std::tuple(F, KALOUM, false), std::tuple(F2, KALOUM, false),
                                            std::tuple(F_ANNULEE, KALOUM, true), std::tuple(F_DE_TOTAL, TOTAL, false)}) {
    l.avec("factures_clients", donneesCompletes("factures_clients", {{"id", id},
                                                                     {"client_id", client},
                                                                     {"datee_du", "2026-11-02"},
                                                                     {"annule_le", annulee ? Json("2026-11-03T08:00:00Z") : Json()},
                                                                     {"cree_le", "2026-11-02T08:00:00Z"}}));
  }
  // The amount of F is not stored on the invoice: it comes from the delivery note reached through
  // the invoice line. prix_vente is in hundredths of a franc, so 1 000 L × 50 000 / 100 gives 500
  // 000 GNF. Changing the litres or the price here shifts the figures in the overpayment test.
  l.avec("bons_livraison", donneesCompletes("bons_livraison", {{"id", uuid(240)}, {"client_id", KALOUM},
                                                               {"quantite_litres", 1000}, {"prix_vente", 50000}}))
      .avec("lignes_facture_client", {{"id", uuid(241)}, {"abonne_id", SOCIETE}, {"facture_id", F},
                                      {"bon_livraison_id", uuid(240)}, {"cree_le", "2026-11-02T08:00:00Z"}})
      .avec("bons_commande", donneesCompletes("bons_commande", {{"id", COMMANDE}, {"client_id", KALOUM}}))
      .avec("bons_commande", donneesCompletes("bons_commande", {{"id", COMMANDE_DE_TOTAL}, {"client_id", TOTAL}}))
      .avec("reglements_clients", reglement(VIREMENT, "virement", F, 250000, {{"encaisse_le", "2026-11-05"}}))
      .avec("reglements_clients", cheque(ENCAISSE, F2, 100000, {{"encaisse_le", "2026-11-06"}}))
      .avec("reglements_clients", cheque(A_ENCAISSER, F2, 100000))
      .avec("reglements_clients", cheque(ANNULE, F2, 100000, {{"annule_le", "2026-11-07T09:00:00Z"},
                                                               {"annule_motif", "Sans provision"}}))
      .avec("reglements_clients", reglement(CREDIT, "credit", F2, 300000, {{"echeance_le", "2026-12-05"}}));
  return l;
}

// Builds the body of a creation, going through cheque when the kind is a cheque so that number and
// bank are filled in.
Json nouveau(const char* genre, const std::string& facture, std::int64_t montant, const Json& plus = Json::object()) {
  // Wrapping the literal in std::string compares the text; two const char pointers would compare
  // addresses.
  Json r = genre == std::string("cheque") ? cheque(NOUVEAU, facture, montant, plus) : reglement(NOUVEAU, genre, facture, montant, plus);
  // The id is given by the case or by the call to rejouerSur, not by the body.
  r.erase("id");
  return r;
}

// Paying too much is not a refusal: the write is accepted and the alert says how much becomes an
// advance.
TEST(RegleReglementClient, AcceptsAnOverpaymentWithTheAdvanceItMakes) {
  const socle::Verdict verdict = rejouerSur(clientele(), "reglements_clients", "PUT", NOUVEAU, nouveau("cheque", F, 600000));
  // Stops here on a refusal, and on the next line if there is not exactly one alert, because the
  // checks below read alertes[0].
  ASSERT_TRUE(verdict.accepte);
  ASSERT_EQ(verdict.alertes.size(), 1U);
  EXPECT_EQ(verdict.alertes[0].code, "reglement_depasse_la_facture");
  // 250 000 already transferred plus this cheque of 600 000 makes 850 000 against 500 000, leaving
  // 350 000 as advance. The new cheque counts although it is not cashed. The escapes are the
  // narrow no-break space between thousands and the no-break space before the currency, so plain
  // spaces would fail the comparison.
  EXPECT_EQ(verdict.alertes[0].message,
            "Avec ce règlement, la facture a reçu 850\u202F000\u00A0GNF pour 500\u202F000\u00A0GNF : "
            "350\u202F000\u00A0GNF deviennent une avance du client.");
  // The boundary: 250 000 + 250 000 pays exactly 500 000, and an exact payment raises no alert.
  EXPECT_TRUE(rejouerSur(clientele(), "reglements_clients", "PUT", NOUVEAU, nouveau("cheque", F, 250000)).alertes.empty());
}

// Covers the creation rules, from the typed fields to the invoice or order being paid, then the
// details proper to each kind.
TEST(RegleReglementClient, ChecksASettlementOnCreation) {
  // Money given back pays no invoice, so the empty invoice id passed to nouveau is overwritten by
  // null. plus comes last, which lets one case put an invoice back and be refused for it.
  const auto rendu = [](const char* genre, const Json& plus = Json::object()) {
    return nouveau(genre, "", 50000, avec({{"facture_id", nullptr}, {"sens", "rendu"}}, plus));
  };
  // A received settlement names either an invoice or an order, never both and never neither.
  // Credit is narrower: it needs an invoice, a due day no earlier than the settlement date, and no
  // cashing day. The second credit sale targets F2 because CREDIT already stands there, while the
  // faulty credit sales use F, which has none, so that they reach their own refusal. An order or
  // invoice of the other client is refused even though it exists.
  const CasDeRegle cas[] = {
      {"a transfer on an invoice", "PUT", NOUVEAU, nouveau("virement", F, 50000), {}},
      {"created cancelled", "PUT", NOUVEAU, nouveau("especes", F, 50000, {{"annule_le", "2026-11-09T09:00:00Z"}}),
       {"annulation_a_la_creation", "Un règlement ne se crée pas annulé : il s'annule après coup.", "annule_le"}},
      {"of an unknown kind", "PUT", NOUVEAU, nouveau("mobile", F, 50000),
       {"genre_invalide", "Choisissez un chèque, un virement, des espèces ou une vente à crédit.", "genre"}},
      {"neither received nor given back", "PUT", NOUVEAU, nouveau("especes", F, 50000, {{"sens", "prete"}}),
       {"sens_invalide", "Un règlement est reçu du client, ou rendu au client.", "sens"}},
      {"of 0 francs", "PUT", NOUVEAU, nouveau("especes", F, 0),
       {"montant_invalide", "Le montant s'écrit en francs, plus grand que zéro.", "montant"}},
      {"dated 05/11/2026", "PUT", NOUVEAU, nouveau("especes", F, 50000, {{"date_reglement", "05/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_reglement"}},
      {"of a client refused before", "PUT", NOUVEAU, nouveau("especes", F, 50000, {{"client_id", uuid(299)}}),
       {"reference_absente", "Le client de ce règlement n'est pas arrivé au serveur.", "client_id",
        "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce règlement."}},
      {"a cheque given back", "PUT", NOUVEAU, rendu("cheque"), {}},
      {"given back on credit", "PUT", NOUVEAU, rendu("credit", {{"echeance_le", "2026-12-01"}}),
       {"rendu_a_credit", "Ce qui est rendu au client se rend par chèque, par virement ou en espèces.", "genre"}},
      {"given back on an invoice", "PUT", NOUVEAU, rendu("especes", {{"facture_id", F}}),
       {"rendu_sans_facture", "Ce qui est rendu au client ne paie pas de facture.", "facture_id"}},
      {"received for nothing", "PUT", NOUVEAU, nouveau("especes", "", 50000, {{"facture_id", nullptr}}),
       {"facture_manquante", "Choisissez la facture que ce règlement paie.", "facture_id"}},
      {"for an invoice and an order", "PUT", NOUVEAU, nouveau("especes", F, 50000, {{"bon_commande_id", COMMANDE}}),
       {"cible_en_trop", "Un règlement paie une facture, ou les factures de son bon de commande, pas les deux.",
        "bon_commande_id"}},
      {"on an invoice refused before", "PUT", NOUVEAU, nouveau("especes", uuid(298), 50000),
       {"reference_absente", "La facture de ce règlement n'est pas arrivée au serveur.", "facture_id",
        "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce règlement."}},
      {"on another client's invoice", "PUT", NOUVEAU, nouveau("especes", F_DE_TOTAL, 50000),
       {"facture_d_un_autre_client", "Cette facture n'est pas celle de ce client.", "facture_id"}},
      {"on a cancelled invoice", "PUT", NOUVEAU, nouveau("especes", F_ANNULEE, 50000),
       {"facture_annulee", "Cette facture est annulée : elle ne reçoit plus de règlement.", "facture_id"}},
      {"a second credit sale", "PUT", NOUVEAU, nouveau("credit", F2, 50000, {{"echeance_le", "2026-12-01"}}),
       {"facture_deja_a_credit", "Cette facture est déjà vendue à crédit.", "facture_id"}},
      {"a cheque with an order", "PUT", NOUVEAU, nouveau("cheque", "", 50000, {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE}}), {}},
      {"with an order refused before", "PUT", NOUVEAU,
       nouveau("especes", "", 50000, {{"facture_id", nullptr}, {"bon_commande_id", uuid(297)}}),
       {"reference_absente", "Le bon de commande de ce règlement n'est pas arrivé au serveur.", "bon_commande_id",
        "Il a été refusé lui aussi : corrigez-le d'abord, puis ce règlement."}},
      {"with another client's order", "PUT", NOUVEAU,
       nouveau("especes", "", 50000, {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE_DE_TOTAL}}),
       {"commande_d_un_autre_client", "Ce bon de commande n'est pas celui de ce client.", "bon_commande_id"}},
      {"credit on an order", "PUT", NOUVEAU,
       nouveau("credit", "", 50000, {{"facture_id", nullptr}, {"bon_commande_id", COMMANDE}, {"echeance_le", "2026-12-01"}}),
       {"credit_sur_commande", "Une vente à crédit s'accorde sur une facture.", "genre"}},
      {"a cheque without number", "PUT", NOUVEAU, nouveau("cheque", F, 50000, {{"cheque_numero", " "}}),
       {"cheque_sans_numero", "Écrivez le numéro du chèque.", "cheque_numero"}},
      {"a cheque without bank", "PUT", NOUVEAU, nouveau("cheque", F, 50000, {{"banque", nullptr}}),
       {"cheque_sans_banque", "Écrivez la banque du chèque.", "banque"}},
      {"a credit sale without due day", "PUT", NOUVEAU, nouveau("credit", F, 50000),
       {"echeance_manquante", "Choisissez l'échéance de la vente à crédit.", "echeance_le"}},
      {"a credit sale due before it is granted", "PUT", NOUVEAU, nouveau("credit", F, 50000, {{"echeance_le", "2026-11-04"}}),
       {"echeance_invalide", "L'échéance d'une vente à crédit ne peut pas venir avant le jour où elle est accordée.",
        "echeance_le"}},
      {"a credit sale cashed", "PUT", NOUVEAU,
       nouveau("credit", F, 50000, {{"echeance_le", "2026-12-01"}, {"encaisse_le", "2026-11-05"}}),
       {"credit_encaisse", "Une vente à crédit n'est pas encaissée : notez le règlement qui la paie.", "encaisse_le"}},
      {"cashed on 06/11/2026", "PUT", NOUVEAU, nouveau("virement", F, 50000, {{"encaisse_le", "06/11/2026"}}),
       {"date_encaissement_invalide", "Écrivez la date comme 06/11/2026.", "encaisse_le"}},
      {"a transfer cashed before it arrived", "PUT", NOUVEAU, nouveau("virement", F, 50000, {{"encaisse_le", "2026-11-04"}}),
       {"date_encaissement_invalide",
        "Un règlement ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du 05/11/2026.", "encaisse_le"}},
      {"a cheque cashed before it arrived", "PUT", NOUVEAU, nouveau("cheque", F, 50000, {{"encaisse_le", "2026-11-04"}}),
       {"date_encaissement_invalide",
        "Un chèque ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du 05/11/2026.", "encaisse_le"}},
  };
  verifierLesCas(clientele(), "reglements_clients", cas);
}

// A stored settlement is corrected by cancelling it and recording it again, so almost every direct
// change must fail here.
TEST(RegleReglementClient, AcceptsOnlyTheCashingOrTheCancellationAfterwards) {
  // Kept in a constant because of its length. It is the general refusal, given when a change is
  // neither a cashing nor a cancellation.
  const char* const FIGE =
      "Un règlement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau. Seul l'encaissement "
      "d'un chèque se note après coup.";
  // A complete cancellation: instant, reason and author. It is sent alone, combined with a new
  // amount, and later merged into a stored row.
  const Json annulation = {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Erreur de montant"}, {"annule_par", DIRECTRICE}};
  // A PUT that repeats the stored values is accepted, since nothing changes. A cashed cheque
  // cannot move straight from one day to another: encaisse_le must first go back to null, which is
  // accepted, and then take the new day. A day before the receipt on 2026-11-05 is refused, as is
  // a cashing day changed on a transfer, because only cheques are cashed afterwards. ANNULE
  // refuses even a cashing day.
  const CasDeRegle cas[] = {
      {"its amount changed", "PATCH", VIREMENT, {{"montant", 300000}}, {"reglement_fige", FIGE}},
      {"written again unchanged", "PUT", VIREMENT, reglement(VIREMENT, "virement", F, 250000, {{"encaisse_le", "2026-11-05"}}), {}},
      {"cancelled with its reason", "PATCH", VIREMENT, annulation, {}},
      {"cancelled without reason", "PATCH", VIREMENT, {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", " "}},
       {"motif_manquant", "Dites pourquoi le règlement est annulé.", "annule_motif"}},
      {"cancelled on an unreadable instant", "PATCH", VIREMENT, {{"annule_le", "hier"}, {"annule_motif", "Erreur"}},
       {"annulation_invalide", "La date d'annulation n'est pas valide.", "annule_le"}},
      {"cancelled with its amount changed", "PATCH", VIREMENT, avec(annulation, {{"montant", 1}}),
       {"annulation_seule", "Annuler un règlement n'en change rien d'autre.", "montant"}},
      {"a cancelled one changed", "PATCH", ANNULE, {{"encaisse_le", "2026-11-08"}},
       {"reglement_annule", "Ce règlement est annulé : il ne se modifie plus."}},
      {"a cheque cashed", "PATCH", A_ENCAISSER, {{"encaisse_le", "2026-11-08"}}, {}},
      {"a cashed cheque given another day", "PATCH", ENCAISSE, {{"encaisse_le", "2026-11-08"}},
       {"cheque_deja_encaisse", "Ce chèque est déjà noté encaissé.", "encaisse_le",
        "Remettez-le à encaisser, puis notez la bonne date."}},
      {"a cashed cheque put back to cash", "PATCH", ENCAISSE, {{"encaisse_le", nullptr}}, {}},
      {"a cheque cashed before it arrived", "PATCH", A_ENCAISSER, {{"encaisse_le", "2026-11-01"}},
       {"date_encaissement_invalide",
        "Un chèque ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du 05/11/2026.", "encaisse_le"}},
      {"a cheque cashed on 08/11", "PATCH", A_ENCAISSER, {{"encaisse_le", "08/11"}},
       {"date_encaissement_invalide", "Écrivez la date comme 06/11/2026.", "encaisse_le"}},
      {"a transfer cashed another day", "PATCH", VIREMENT, {{"encaisse_le", "2026-11-08"}},
       {"encaissement_sans_cheque", "Seul un chèque reçu s'encaisse après coup.", "encaisse_le"}},
  };
  // Rows reuse VIREMENT, A_ENCAISSER and ENCAISSE and expect them in their first state each time,
  // so no case may leave its change behind for the next.
  verifierLesCas(clientele(), "reglements_clients", cas);

  // Cancelled, then changed again: the cancellation is final.
  socle::LecteurMemoire apres = clientele();
  // Puts VIREMENT in the reader again under the same id, now with its cancellation. The check
  // below depends on this later row being the one that is read.
  apres.avec("reglements_clients", avec(reglement(VIREMENT, "virement", F, 250000, {{"encaisse_le", "2026-11-05"}}), annulation));
  // Even the reason is frozen once the cancellation is stored, although annule_motif is one of the
  // fields a cancellation itself writes.
  const CasDeRegle ensuite[] = {
      {"its reason changed after", "PATCH", VIREMENT, {{"annule_motif", "Doublon"}},
       {"reglement_annule", "Ce règlement est annulé : il ne se modifie plus."}},
  };
  verifierLesCas(apres, "reglements_clients", ensuite);
}

}  // namespace
}  // namespace ambrelune::marketeur
