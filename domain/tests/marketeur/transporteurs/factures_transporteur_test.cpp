/*
 * Replays writes against the rules that guard carrier invoices and their lines, and compares each
 * verdict with the expected code, message, field and advice. Every test starts from the same
 * in-memory rows, given by transporteurs(), and adds the few rows it needs. In those rows F12 is
 * typed but unchecked, F20 is in disagreement and F30 is checked, and the cases rely on these
 * states. A write names its table, its verb, a row id and its data; an empty expected verdict
 * means the write is accepted.
 */
#include "marketeur/transporteurs/factures_transporteur.h"

#include <gtest/gtest.h>

#include "marketeur/transporteurs_de_test.h"
#include "marketeur/verifications.h"

namespace ambrelune::marketeur {
namespace {

using namespace essai;

// The placeholder is replaced by the number of the invoice that already holds the note, or by a
// general wording when that invoice cannot be found.
const std::string BON_DEJA_FACTURE = "Ce bon de livraison est déjà sur la facture {numéro} : un bon de livraison ne figure que sur une facture.";
const std::string FIGEE = "Une facture saisie ne se réécrit pas : seuls son contrôle et son désaccord se notent.";
const char* const TRANSPORTEUR_REFUSE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette facture.";
const char* const FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis cette ligne.";
const char* const BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture.";

// Builds the data of a PUT for a new invoice. The id is taken out because the write carries it
// beside the data. `plus` overrides single columns, so each case shows only what makes it differ
// from a valid invoice.
Json nouvelle(const Json& plus = Json::object()) {
  Json f = factureTransporteur(uuid(280), "F-40", plus);
  f.erase("id");
  return f;
}

// Builds a valid line of 40 000 L joining a note to an invoice; `plus` replaces or adds columns.
Json ligneNouvelle(const std::string& facture, const std::string& bon, const Json& plus = Json::object()) {
  return avec({{"abonne_id", SOCIETE}, {"facture_id", facture}, {"bon_livraison_id", bon}, {"litres_factures", 40000},
               {"cree_le", "2026-11-09T09:00:00Z"}},
              plus);
}

// The two nulls matter as much as the new values: clearing the disagreement in the same write is
// what opens the number, dates and amount of a frozen invoice.
const Json CORRECTION = {{"numero", "F-20 bis"}, {"datee_du", "2026-11-06"}, {"recue_le", "2026-11-08"},
                         {"montant_annonce", 45694000}, {"desaccord_le", nullptr}, {"desaccord_motif", nullptr}};

TEST(RegleFactureTransporteur, ChecksWhatIsTypedFromThePaper) {
  const socle::LecteurMemoire lecteur = transporteurs();
  // Each case spoils one thing in an otherwise valid invoice. The day "2026-11-6" fails because it
  // must have two digits. Numbers are compared without surrounding blanks, so " F-12 " collides
  // with F-12, but only within one carrier: the same number under BAH passes. An invoice must also
  // be born unchecked, since its check is a later write.
  const CasDeRegle cas[] = {
      {"a new invoice", "PUT", uuid(280), nouvelle(), {}},
      {"of a carrier refused before", "PUT", uuid(280), nouvelle({{"transporteur_id", uuid(209)}}),
       {"reference_absente", nullptr, "transporteur_id", TRANSPORTEUR_REFUSE}},
      {"without number", "PUT", uuid(280), nouvelle({{"numero", " "}}), {"numero_manquant", nullptr, "numero"}},
      {"dated 5/11/2026", "PUT", uuid(280), nouvelle({{"datee_du", "5/11/2026"}}),
       {"date_invalide", "Écrivez la date comme 06/11/2026.", "datee_du"}},
      {"received on a bad day", "PUT", uuid(280), nouvelle({{"recue_le", "2026-11-6"}}),
       {"date_invalide", nullptr, "recue_le"}},
      {"received before its date", "PUT", uuid(280), nouvelle({{"recue_le", "2026-11-04"}}),
       {"reception_avant_la_facture", "Une facture ne se reçoit pas avant sa date.", "recue_le"}},
      {"an announced amount of 0", "PUT", uuid(280), nouvelle({{"montant_annonce", 0}}),
       {"montant_invalide", nullptr, "montant_annonce"}},
      {"no announced amount", "PUT", uuid(280), nouvelle({{"montant_annonce", nullptr}}),
       {"montant_invalide", nullptr, "montant_annonce"}},
      {"the number of another of its invoices, with blanks", "PUT", uuid(280), nouvelle({{"numero", " F-12 "}}),
       {"numero_deja_pris", "Cette facture est déjà saisie.", "numero",
        "Ouvrez-la dans la liste des factures des transporteurs."}},
      {"the number of another carrier's invoice", "PUT", uuid(280),
       nouvelle({{"numero", "F-12"}, {"transporteur_id", BAH}}), {}},
      {"created checked", "PUT", uuid(280), nouvelle({{"controlee_le", "2026-11-09T09:00:00Z"}}),
       {"facture_neuve", "Une facture se saisit d'abord, puis se contrôle, puis se paie."}},
  };
  verifierLesCas(lecteur, "factures_transporteur", cas);
}

TEST(RegleFactureTransporteur, FreezesTheInvoiceButForItsCheckItsDisagreementAndTheCorrectedInvoice) {
  socle::LecteurMemoire lecteur = transporteurs();
  // Every other invoice used here has lines, so this one is needed to reach the refusal to check
  // an invoice without notes.
  lecteur.avec("factures_transporteur", factureTransporteur(uuid(243), "F-50"));  // without lines
  // The same new values without the two nulls. The disagreement then stays in place, so the write
  // is an ordinary rewrite and is refused at the number.
  Json sansLever = CORRECTION;
  sansLever.erase("desaccord_le");
  sansLever.erase("desaccord_motif");
  const Json desaccord = {{"desaccord_le", "2026-11-09T09:00:00Z"}, {"desaccord_motif", "Litres"}};
  // The freeze looks at values and not at which columns are sent: F-12 written again as F-12
  // passes. Even a proper correction opens only its own columns, so adding cle_tva to it is
  // refused. Check and disagreement exclude each other both ways: F30 is checked and takes no
  // disagreement, F20 is in disagreement and cannot be checked.
  const CasDeRegle cas[] = {
      {"the corrected invoice, clearing the disagreement", "PATCH", F20, CORRECTION, {}},
      {"the same without clearing it", "PATCH", F20, sansLever, {"facture_figee", FIGEE.c_str(), "numero"}},
      {"a typed invoice's amount", "PATCH", F12, {{"montant_annonce", 1000}}, {"facture_figee", nullptr,
                                                                               "montant_annonce"}},
      {"its VAT key, with the correction", "PATCH", F20, avec(CORRECTION, {{"cle_tva", 0}}),
       {"facture_figee", nullptr, "cle_tva"}},
      {"its number written again unchanged", "PATCH", F12, {{"numero", "F-12"}}, {}},
      {"checked", "PATCH", F12, {{"controlee_le", "2026-11-09T09:00:00Z"}}, {}},
      {"checked again", "PATCH", F30, {{"controlee_le", "2026-11-09T09:00:00Z"}},
       {"controle_fige", "Cette facture est déjà contrôlée."}},
      {"a disagreement", "PATCH", F12, desaccord, {}},
      {"a disagreement without reason", "PATCH", F12, avec(desaccord, {{"desaccord_motif", " "}}),
       {"motif_manquant", nullptr, "desaccord_motif"}},
      {"a disagreement once checked", "PATCH", F30, desaccord, {"desaccord_apres_controle"}},
      {"checked while in disagreement", "PATCH", F20, {{"controlee_le", "2026-11-09T09:00:00Z"}},
       {"facture_en_desaccord"}},
      {"checked without any note", "PATCH", uuid(243), {{"controlee_le", "2026-11-09T09:00:00Z"}},
       {"facture_sans_bon", "Cette facture ne porte aucun bon de livraison."}},
  };
  verifierLesCas(lecteur, "factures_transporteur", cas);

  // A payment not cancelled on an invoice not yet checked forbids a disagreement; a cancelled one does not.
  Json paiement = {{"id", uuid(271)}, {"abonne_id", SOCIETE}, {"facture_transporteur_id", F12},
                   {"date_paiement", "2026-11-08"}, {"mode", "cheque"}, {"montant", 1000},
                   {"cree_le", "2026-11-08T09:00:00Z"}, {"annule_le", "2026-11-08T10:00:00Z"}};
  // The cancelled payment has to be tried first and alone. Once the live one is in the reader, the
  // disagreement is refused whatever the cancelled one does.
  lecteur.avec("paiements_factures", paiement);
  socle::essai::verifierVerdict(rejouerSur(lecteur, "factures_transporteur", "PATCH", F12, desaccord), {},
                                "after a cancelled payment");
  // A new id makes this a second payment beside the cancelled one, and the null annule_le makes it
  // count.
  paiement["id"] = uuid(272);
  paiement["annule_le"] = nullptr;
  lecteur.avec("paiements_factures", paiement);
  socle::essai::verifierVerdict(rejouerSur(lecteur, "factures_transporteur", "PATCH", F12, desaccord),
                                {"desaccord_apres_paiement"}, "after a payment");
}

TEST(RegleLigneFactureTransporteur, PutsADeliveredNoteOfTheCarrierOnOneInvoiceOnly) {
  socle::LecteurMemoire lecteur = transporteurs();
  // A line whose invoice is gone.
  lecteur.avec("bons_livraison", bonTransporte(uuid(235), DIALLO, {{"numero", 106}}));
  // Note 235 is delivered and belongs to the right carrier, so the only thing wrong with billing
  // it is this line. Its invoice 249 is not in the reader, which leaves no number to put in the
  // message.
  lecteur.avec("lignes_facture_transporteur", {{"id", uuid(251)}, {"abonne_id", SOCIETE}, {"facture_id", uuid(249)},
                                               {"bon_livraison_id", uuid(235)}, {"litres_factures", 40000},
                                               {"cree_le", "2026-11-06T09:00:00Z"}});
  // Both messages are named locals because the cases hold only their c_str() pointers, which must
  // stay valid until the cases have been run.
  const std::string dejaSurF12 = remplacer(BON_DEJA_FACTURE, "{numéro}", "F-12");
  const std::string dejaAilleurs = remplacer(BON_DEJA_FACTURE, "{numéro}", "d'un transporteur");
  // The new line is refused for the state of its invoice, then for its note: unknown, of another
  // carrier, cancelled, only loaded or already billed. A line cannot be changed once written, even
  // on an unchecked invoice. The last two cases use F20, whose disagreement does not stop the rule
  // from reaching the note already billed.
  const CasDeRegle cas[] = {
      {"a delivered note", "PUT", uuid(252), ligneNouvelle(F12, BON_LIVRE), {}},
      {"a line rewritten", "PATCH", LIGNE_F12, {{"litres_factures", 39000}}, {"ligne_figee"}},
      {"on an invoice refused before", "PUT", uuid(252), ligneNouvelle(uuid(248), BON_LIVRE),
       {"reference_absente", nullptr, "facture_id", FACTURE_REFUSEE}},
      {"on a checked invoice", "PUT", uuid(252), ligneNouvelle(F30, BON_LIVRE), {"facture_controlee"}},
      {"a note refused before", "PUT", uuid(252), ligneNouvelle(F12, uuid(239)),
       {"reference_absente", nullptr, "bon_livraison_id", BON_REFUSE}},
      {"a note of another carrier", "PUT", uuid(252), ligneNouvelle(F12, BON_DE_BAH),
       {"autre_transporteur", nullptr, "bon_livraison_id"}},
      {"a cancelled note", "PUT", uuid(252), ligneNouvelle(F12, BON_ANNULE), {"bon_annule", nullptr, "bon_livraison_id"}},
      {"a loaded note", "PUT", uuid(252), ligneNouvelle(F12, BON_CHARGE), {"bon_pas_livre", nullptr, "bon_livraison_id"}},
      {"0 litres", "PUT", uuid(252), ligneNouvelle(F12, BON_LIVRE, {{"litres_factures", 0}}),
       {"litres_invalides", nullptr, "litres_factures"}},
      {"a note already on F-12", "PUT", uuid(252), ligneNouvelle(F20, BON_FACTURE),
       {"bon_deja_facture", dejaSurF12.c_str(), "bon_livraison_id"}},
      {"a note on an invoice not found", "PUT", uuid(252), ligneNouvelle(F20, uuid(235)),
       {"bon_deja_facture", dejaAilleurs.c_str(), "bon_livraison_id"}},
  };
  verifierLesCas(lecteur, "lignes_facture_transporteur", cas);
}

}  // namespace
}  // namespace ambrelune::marketeur
