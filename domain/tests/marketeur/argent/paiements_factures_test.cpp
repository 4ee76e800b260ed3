/*
 * Checks the rule that accepts or refuses writes to invoice payments, then the helpers that add
 * up, describe and propose such payments. The rule tests start from the invoices in
 * facturesAPayer, replay a PUT or PATCH against that in-memory reader and compare the verdict.
 * Some add earlier payments to the reader first, since what remains to pay depends on them. The
 * later tests call the helpers directly on JSON values, without a reader.
 */
#include "marketeur/argent/paiements_factures.h"

#include <gtest/gtest.h>

#include "marketeur/argent/factures_recues_de_test.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// These two texts fill the last field of an expected refusal, after the code, message and field
// name. They go with the cases where the payment refers to a record absent from the reader.
const char* const FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce paiement.";
const char* const BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis ce paiement.";
const char* const NOTE_SUR_6_000_000 =
    "Ce paiement dépasse le net des bons de livraison dont le bon de retour est revenu, 6\u202F000\u202F000\u00A0GNF : "
    "notez pourquoi vous payez malgré tout.";

// A new payment of Bah's invoice B-1 (net 10 000 000, 6 000 000 on its returned note).
Json deB1(std::int64_t montant, const Json& plus = Json::object()) {
  // The id is removed from the body because the cases pass uuid(340) separately, as the key of the
  // write.
  Json p = paiement(uuid(340), "facture_transporteur_id", B1, montant, plus);
  p.erase("id");
  return p;
}

// Same shape as deB1, for a received invoice: SONAP_12 has 5 000 000 to pay, as the 2 000 000 left
// after a payment of 3 000 000 shows further down.
Json deSonap(std::int64_t montant, const Json& plus = Json::object()) {
  Json p = paiement(uuid(340), "facture_recue_id", SONAP_12, montant, plus);
  p.erase("id");
  return p;
}

// Laid over a cheque payment, this switches the mode and clears the bank and cheque number. The
// price is in centimes, so 500 L at 1160000 are worth 500 × 11 600 = 5 800 000 francs, the amount
// the fuel cases pay.
const Json EN_CARBURANT = {{"mode", "carburant"}, {"banque", nullptr}, {"cheque_numero", nullptr},
                           {"carburant_litres", 500}, {"carburant_prix_litre", 1160000},
                           {"carburant_bon_id", BON_LIVRE}};

TEST(ReglePaiementFacture, ChecksANewPaymentInOrder) {
  const socle::LecteurMemoire lecteur = facturesAPayer();
  // Every case starts from a valid cheque or fuel payment and changes what its name says; an empty
  // verdict stands for acceptance. The fuel case pays 5 800 000, more than the 5 000 000 due on
  // SONAP_12, yet the refusal concerns the mode: that check comes before the ceiling. A cheque
  // needs both number and bank, whereas the rule takes a transfer without bank, which the dialog
  // refuses.
  const CasDeRegle cas[] = {
      {"a cheque of a received invoice", "PUT", uuid(340), deSonap(1000000), {}},
      {"created cancelled", "PUT", uuid(340), deSonap(1000000, {{"annule_le", "2026-11-09T10:00:00Z"}}),
       {"annulation_a_la_creation", "Un paiement ne se crée pas annulé : il s'annule après coup.", "annule_le"}},
      {"naming both invoices", "PUT", uuid(340), deSonap(1000000, {{"facture_transporteur_id", B1}}),
       {"facture_manquante", "Un paiement paie une facture : celle d'un transporteur, ou une facture reçue."}},
      {"naming neither", "PUT", uuid(340), deSonap(1000000, {{"facture_recue_id", nullptr}}), {"facture_manquante"}},
      {"in cash", "PUT", uuid(340), deSonap(1000000, {{"mode", "especes"}}),
       {"mode_invalide", "Choisissez un chèque, un virement ou du carburant.", "mode"}},
      {"a received invoice in fuel", "PUT", uuid(340), deSonap(5800000, EN_CARBURANT),
       {"carburant_pour_un_transporteur", nullptr, "mode"}},
      {"of 0 francs", "PUT", uuid(340), deSonap(0), {"montant_invalide", nullptr, "montant"}},
      {"dated 09/11/2026", "PUT", uuid(340), deSonap(1000000, {{"date_paiement", "09/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "date_paiement"}},
      {"of a carrier invoice refused before", "PUT", uuid(340), deB1(1000, {{"facture_transporteur_id", uuid(399)}}),
       {"reference_absente", "La facture de ce paiement n'est pas arrivée au serveur.", "facture_transporteur_id",
        FACTURE_REFUSEE}},
      {"of a received invoice refused before", "PUT", uuid(340), deSonap(1000, {{"facture_recue_id", uuid(399)}}),
       {"reference_absente", nullptr, "facture_recue_id", FACTURE_REFUSEE}},
      {"before the invoice's date", "PUT", uuid(340), deSonap(1000, {{"date_paiement", "2026-11-01"}}),
       {"date_paiement_invalide", nullptr, "date_paiement"}},
      {"a cheque without number", "PUT", uuid(340), deSonap(1000, {{"cheque_numero", " "}}),
       {"cheque_sans_numero", "Écrivez le numéro du chèque.", "cheque_numero"}},
      {"a cheque without bank", "PUT", uuid(340), deSonap(1000, {{"banque", nullptr}}),
       {"banque_manquante", "Écrivez la banque.", "banque"}},
      {"a transfer without bank (a take-over)", "PUT", uuid(340),
       deSonap(1000, {{"mode", "virement"}, {"banque", nullptr}, {"cheque_numero", nullptr}}), {}},
  };
  verifierLesCas(lecteur, "paiements_factures", cas);
}

TEST(ReglePaiementFacture, PaysACarrierInFuelWorthItsLitres) {
  socle::LecteurMemoire lecteur = facturesAPayer();
  // Litres, price and note are each required in fuel, and the note must exist and not be
  // cancelled. In the last case 2 000 L at 11 600 are worth 23 200 000, one franc less than the
  // amount paid. That amount also passes B1's net of 10 000 000, so the fuel product is compared
  // before the ceiling.
  const CasDeRegle cas[] = {
      {"500 L at 11 600 GNF", "PUT", uuid(340), deB1(5800000, EN_CARBURANT), {}},
      {"no litres", "PUT", uuid(340), deB1(5800000, avec(EN_CARBURANT, {{"carburant_litres", 0}})),
       {"litres_invalides", nullptr, "carburant_litres"}},
      {"no price", "PUT", uuid(340), deB1(5800000, avec(EN_CARBURANT, {{"carburant_prix_litre", nullptr}})),
       {"prix_invalide", "Le prix du litre s'écrit en francs, plus grand que zéro.", "carburant_prix_litre"}},
      {"no note", "PUT", uuid(340), deB1(5800000, avec(EN_CARBURANT, {{"carburant_bon_id", nullptr}})),
       {"bon_manquant", nullptr, "carburant_bon_id"}},
      {"a note refused before", "PUT", uuid(340), deB1(5800000, avec(EN_CARBURANT, {{"carburant_bon_id", uuid(398)}})),
       {"reference_absente", "Le bon de livraison de ce paiement n'est pas arrivé au serveur.", "carburant_bon_id",
        BON_REFUSE}},
      {"a cancelled note", "PUT", uuid(340), deB1(5800000, avec(EN_CARBURANT, {{"carburant_bon_id", BON_ANNULE}})),
       {"bon_annule", nullptr, "carburant_bon_id"}},
      {"2 000 L at 11 600 GNF for a franc more", "PUT", uuid(340),
       deB1(23200001, avec(EN_CARBURANT, {{"carburant_litres", 2000}})),
       {"montant_du_carburant",
        "En carburant, le montant vaut les litres au prix du litre : 23\u202F200\u202F000\u00A0GNF.", "montant"}},
  };
  verifierLesCas(lecteur, "paiements_factures", cas);
}

TEST(ReglePaiementFacture, HoldsACarrierPaymentToTheNetAndAsksWhyBeyondTheReturnedNotes) {
  socle::LecteurMemoire lecteur = facturesAPayer();
  // Two thresholds apply to B1. Up to 6 000 000 nothing more is asked; from there to 10 000 000 a
  // note is required; past the net, even a note does not help. Both limits are inclusive, hence 6
  // 000 000 accepted as it stands and 10 000 001 refused. The last two cases pay just 1 000
  // francs, so the refusal comes from the state of the invoice and not from its amount.
  const CasDeRegle cas[] = {
      {"the returned notes' net", "PUT", uuid(340), deB1(6000000), {}},
      {"beyond it without a note", "PUT", uuid(340), deB1(7000000), {"note_manquante", NOTE_SUR_6_000_000, "note"}},
      {"beyond it with a note", "PUT", uuid(340), deB1(7000000, {{"note", "Avance demandée"}}), {}},
      {"beyond the net", "PUT", uuid(340), deB1(10000001, {{"note", "Tout"}}),
       {"paiement_trop_grand", "Ce paiement dépasse ce qui reste à payer : 10\u202F000\u202F000\u00A0GNF.", "montant"}},
      {"an invoice in disagreement", "PUT", uuid(340), deB1(1000, {{"facture_transporteur_id", F20}}),
       {"facture_en_desaccord",
        "Cette facture est en désaccord : elle attend une facture corrigée, sans paiement d'ici là."}},
      {"an invoice not checked", "PUT", uuid(340), deB1(1000, {{"facture_transporteur_id", F12}}),
       {"paiement_avant_controle", "Contrôlez la facture avant de la payer."}},
  };
  verifierLesCas(lecteur, "paiements_factures", cas);

  // After 4 000 000 paid, 3 000 000 more goes beyond the returned notes; a cancelled payment counts for nothing.
  lecteur.avec("paiements_factures", paiement(uuid(341), "facture_transporteur_id", B1, 4000000));
  // Were this cancelled payment counted, 9 000 000 would be paid already and the next write of 2
  // 000 000 would pass the net.
  lecteur.avec("paiements_factures", paiement(uuid(342), "facture_transporteur_id", B1, 5000000,
                                              {{"annule_le", "2026-11-08T10:00:00Z"}, {"annule_motif", "Erreur"}}));
  // 4 000 000 + 2 000 000 lands exactly on the returned notes' 6 000 000, so no note is needed.
  socle::essai::verifierVerdict(rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deB1(2000000)), {},
                                "2 000 000 after 4 000 000");
  // The sum of 7 000 000 is what passes the threshold: 3 000 000 alone would be accepted. The
  // message still quotes the 6 000 000 of the returned notes, not what is left of them.
  socle::essai::verifierVerdict(rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deB1(3000000)),
                                {"note_manquante", NOTE_SUR_6_000_000, "note"}, "3 000 000 after 4 000 000");
  // Here 6 000 000 is the remainder of the net, 10 000 000 - 4 000 000. It happens to equal the
  // returned notes' net, but the code tells the two refusals apart.
  socle::essai::verifierVerdict(
      rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deB1(6000001, {{"note", "Tout"}})),
      {"paiement_trop_grand", "Ce paiement dépasse ce qui reste à payer : 6\u202F000\u202F000\u00A0GNF.", "montant"},
      "6 000 001 after 4 000 000");
}

TEST(ReglePaiementFacture, HoldsAReceivedInvoicePaymentToWhatRemainsUntilTheFirstIsCancelled) {
  socle::LecteurMemoire lecteur = facturesAPayer();
  // With 3 000 000 of the 5 000 000 paid, 2 000 000 is the largest payment still accepted, and one
  // franc more is refused.
  lecteur.avec("paiements_factures", paiement(uuid(341), "facture_recue_id", SONAP_12, 3000000));
  const char* const reste = "Ce paiement dépasse ce qui reste à payer : 2\u202F000\u202F000\u00A0GNF.";
  socle::essai::verifierVerdict(rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deSonap(2000001)),
                                {"paiement_trop_grand", reste, "montant"}, "beyond the remainder");
  socle::essai::verifierVerdict(rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deSonap(2000000)), {},
                                "the remainder");
  // Writing uuid(341) again replaces the payment in the reader instead of adding a second one.
  // Once it is cancelled, the whole 5 000 000 is open again and the amount refused above goes
  // through.
  lecteur.avec("paiements_factures", paiement(uuid(341), "facture_recue_id", SONAP_12, 3000000,
                                              {{"annule_le", "2026-11-09T08:00:00Z"}, {"annule_motif", "Doublon"}}));
  socle::essai::verifierVerdict(rejouerSur(lecteur, "paiements_factures", "PUT", uuid(340), deSonap(2000001)), {},
                                "once the first is cancelled");
}

TEST(ReglePaiementFacture, OnlyCancelsAPaymentOnceWithItsReason) {
  socle::LecteurMemoire lecteur = facturesAPayer();
  lecteur.avec("paiements_factures", paiement(uuid(342), "facture_recue_id", SONAP_12, 1000,
                                              {{"annule_le", "2026-11-08T10:00:00Z"}, {"annule_motif", "Erreur"}}));
  // Date and reason go together: a cancellation is accepted with these two fields and no other
  // change.
  const Json annulation = {{"annule_le", "2026-11-09T10:00:00Z"}, {"annule_motif", "Chèque perdu"}};
  // The rule compares the write with the stored payment. A PUT or PATCH that changes nothing
  // passes, even on a cancelled payment, so repeating a write is harmless. Other changes are
  // refused: on a live payment, anything but a cancellation with a readable date and a non-blank
  // reason; on a cancelled one, clearing annule_le to bring it back.
  const CasDeRegle cas[] = {
      {"cancelled with its reason", "PATCH", PAIEMENT_SGP_30, annulation, {}},
      {"written again unchanged", "PUT", PAIEMENT_SGP_30, paiement(PAIEMENT_SGP_30, "facture_recue_id", SGP_30, 2000000),
       {}},
      {"its amount changed", "PATCH", PAIEMENT_SGP_30, {{"montant", 1000}},
       {"paiement_fige", "Un paiement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau."}},
      {"cancelled and changed", "PATCH", PAIEMENT_SGP_30, avec(annulation, {{"banque", "Ecobank"}}),
       {"annulation_seule", "Annuler un paiement n'en change rien d'autre.", "banque"}},
      {"cancelled on no date", "PATCH", PAIEMENT_SGP_30, avec(annulation, {{"annule_le", "hier"}}),
       {"annulation_invalide", nullptr, "annule_le"}},
      {"cancelled without reason", "PATCH", PAIEMENT_SGP_30, avec(annulation, {{"annule_motif", " "}}),
       {"motif_manquant", "Dites pourquoi le paiement est annulé.", "annule_motif"}},
      {"a cancelled one brought back", "PATCH", uuid(342), {{"annule_le", nullptr}},
       {"paiement_annule", "Ce paiement est annulé : il ne se modifie plus."}},
      {"a cancelled one written again unchanged", "PATCH", uuid(342), {{"annule_motif", "Erreur"}}, {}},
  };
  verifierLesCas(lecteur, "paiements_factures", cas);
}

TEST(PaiementsDeFacture, AddUpAndPickTheLastOfThoseNotCancelled) {
  // The second payment has no annule_le key at all, which counts the same as null. The third is
  // the most recent but cancelled, so it must weigh neither in the sum nor in the choice of the
  // last.
  const Json paiements = {
      {{"montant", 1000}, {"date_paiement", "2026-11-08"}, {"cree_le", "2026-11-08T09:00:00Z"}, {"annule_le", nullptr}},
      {{"montant", 2000}, {"date_paiement", "2026-11-08"}, {"cree_le", "2026-11-08T11:00:00Z"}},
      {{"montant", 4000}, {"date_paiement", "2026-11-09"}, {"cree_le", "2026-11-09T08:00:00Z"},
       {"annule_le", "2026-11-09T09:00:00Z"}},
  };
  // 1 000 + 2 000, without the cancelled 4 000.
  EXPECT_EQ(payeSurLaFacture(paiements), 3000);
  ASSERT_NE(dernierPaiement(paiements), nullptr);
  // Both live payments bear the same date, so the later cree_le decides: 11:00 beats 09:00. The
  // result is a pointer, null when nothing qualifies, hence the assertion before it is
  // dereferenced.
  EXPECT_EQ((*dernierPaiement(paiements))["montant"], 2000);
  EXPECT_EQ(dernierPaiement(Json::array({paiements[2]})), nullptr);
}

TEST(MoyenDuPaiement, SaysHowAPaymentWasMade) {
  struct Cas {
    const char* nom;
    Json paiement;
    std::optional<std::string> bon;
    const char* attendu;
  };
  // Missing details are left out of the sentence instead of being shown empty: no bank, no price
  // or no note simply shortens it. The note's number is passed apart from the payment, and the
  // centime price 1160000 is shown as 11 600.
  const Cas cas[] = {
      {"a cheque", {{"mode", "cheque"}, {"cheque_numero", "0041"}}, std::nullopt, "chèque n° 0041"},
      {"a transfer", {{"mode", "virement"}, {"banque", "BICIGUI"}}, std::nullopt, "virement, BICIGUI"},
      {"a transfer without bank", {{"mode", "virement"}, {"banque", nullptr}}, std::nullopt, "virement"},
      {"fuel, all noted", {{"mode", "carburant"}, {"carburant_litres", 2000}, {"carburant_prix_litre", 1160000}},
       "KVR/26/037", "en carburant, 2\u202F000\u00A0L à 11\u202F600, bon de livraison KVR/26/037"},
      {"fuel without price", {{"mode", "carburant"}, {"carburant_litres", 2000}}, std::nullopt,
       "en carburant, 2\u202F000\u00A0L"},
      {"fuel, nothing noted", {{"mode", "carburant"}}, std::nullopt, "en carburant"},
  };
  for (const Cas& c : cas) EXPECT_EQ(moyenDuPaiement(c.paiement, c.bon), c.attendu) << c.nom;
  // The date is written as day and month, without its year, even for a payment of 2025.
  EXPECT_EQ(phraseDuPaiement({{"mode", "cheque"}, {"cheque_numero", "0041"}, {"date_paiement", "2025-11-09"}},
                             std::nullopt),
            "Payée le 09/11, chèque n° 0041");
}

TEST(ProblemesDuPaiementDeFacture, ListsWhatTheDialogRefusesInFieldOrder) {
  // Flattens each refusal to code@field so that content and order are compared at once. The field
  // is dereferenced unchecked, so every refusal of the dialog must name one.
  const auto codes = [](const Json& saisi) {
    std::vector<std::string> champs;
    for (const socle::Refus& r : problemesDuPaiementDeFacture(saisi)) champs.push_back(r.code + "@" + *r.champ);
    return champs;
  };
  using V = std::vector<std::string>;
  // A bank made of spaces counts as missing. The dialog also asks for it on a transfer, unlike the
  // rule on the write.
  EXPECT_EQ(codes({{"mode", "virement"}, {"date", "2026-11-09"}, {"montant", 1000}, {"banque", " "}}),
            V({"banque_manquante@banque"}));
  // Refusals accumulate instead of stopping at the first. The input says "date", but the refusal
  // names the stored field, date_paiement; likewise litres, prixDuLitre and bonId become
  // carburant_litres, carburant_prix_litre and carburant_bon_id.
  EXPECT_EQ(codes({{"mode", "cheque"}, {"date", "9/11"}, {"montant", 0}}),
            V({"date_invalide@date_paiement", "montant_invalide@montant", "cheque_sans_numero@cheque_numero",
               "banque_manquante@banque"}));
  // In fuel a null amount is not refused, since the litres and the price determine it. 12.5 L is
  // refused because litres must be whole.
  EXPECT_EQ(codes({{"mode", "carburant"}, {"date", "2026-11-09"}, {"montant", nullptr}, {"litres", 12.5}}),
            V({"litres_invalides@carburant_litres", "prix_invalide@carburant_prix_litre",
               "bon_manquant@carburant_bon_id"}));
  // Without a mode the dialog cannot tell which details to require, so a missing bank or cheque
  // number is not reported.
  EXPECT_EQ(codes({{"mode", nullptr}, {"date", "2026-11-09"}, {"montant", 1000}}), V({"mode_invalide@mode"}));
  EXPECT_EQ(codes({{"mode", "carburant"}, {"date", "2026-11-09"}, {"litres", 2000}, {"prixDuLitre", 1160000},
                   {"bonId", BON_LIVRE}}),
            V());
  EXPECT_EQ(codes({{"mode", "carburant"}, {"date", "2026-11-09"}, {"litres", 2000}, {"prixDuLitre", 0}, {"bonId", BON_LIVRE}}),
            V({"prix_invalide@carburant_prix_litre"}))
      << "a price of 0 reads, and is refused";
}

TEST(MontantDuCarburant, IsTheLitresAtThePriceInCentimesExactly) {
  // The product is 2 320 100 000 centimes, beyond a signed 32-bit integer, and gives 23 201 000
  // francs once divided by 100. Rounding the price to whole francs first would be wrong by 1 000
  // francs.
  EXPECT_EQ(montantDuCarburant(2000, 1160050), 23201000);  // 2 000 L at 11 600,50
}

TEST(ArgentDeLaFactureTransporteur, ProposesWhatTheReturnedNotesOweLessWhatIsPaid) {
  // Tariffs are in centimes per litre: 10 000 L at 600 francs owe 6 000 000. The second note, at
  // 400 francs, owes 4 000 000 and has no return date.
  const Json revenu = {{"quantite_litres", 10000}, {"tarif_destination", 60000}, {"contre_plein_litres", nullptr},
                       {"prix_contre_plein", 1160000}, {"retour_recu_le", "2026-11-06T09:00:00Z"}};
  const Json attendu = avec(revenu, {{"tarif_destination", 40000}, {"retour_recu_le", nullptr}});
  const Json paye = Json::array({{{"montant", 4000000}}});
  using A = ArgentDeLaFactureTransporteur;
  // The five figures are the net, the part on returned notes, what is paid, what remains and what
  // is proposed.
  EXPECT_EQ(argentDeLaFactureTransporteur(Json::array({revenu, attendu}), false, Json::array()),
            (A{10000000, 6000000, 0, 10000000, 6000000}));
  // The 4 000 000 paid comes off both sides: 10 000 000 - 4 000 000 remains and 6 000 000 - 4 000
  // 000 is proposed.
  EXPECT_EQ(argentDeLaFactureTransporteur(Json::array({revenu, attendu}), false, paye),
            (A{10000000, 6000000, 4000000, 6000000, 2000000}));
  // With the VAT key (18 % added, 9 % withheld) and 100 L of contre-plein at 11 600 GNF taken off.
  const Json avecManquant = avec(revenu, {{"contre_plein_litres", 100}});
  // The VAT leaves a net 9 % on top and the contre-plein takes off 1 160 000. In all, 10 900 000 -
  // 1 160 000 = 9 740 000; on the returned note, 6 540 000 - 1 160 000 = 5 380 000.
  EXPECT_EQ(argentDeLaFactureTransporteur(Json::array({avecManquant, attendu}), true, Json::array()),
            (A{9740000, 5380000, 0, 9740000, 5380000}));
  // Nothing is returned and 4 000 000 is already paid: the proposal stops at 0 instead of going
  // negative.
  EXPECT_EQ(argentDeLaFactureTransporteur(Json::array({attendu}), false, paye), (A{4000000, 0, 4000000, 0, 0}));
  EXPECT_EQ(argentDeLaFactureTransporteur(Json::array(), true, Json::array()), (A{}));
}

}  // namespace
}  // namespace ambrelune::marketeur
