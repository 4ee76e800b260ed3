/*
 * Plays single writes on invoices, payments and invoice lines and checks which are accepted and
 * which are refused, with the exact code, message and field. factures() fills an in-memory reader
 * with related rows, rejouer() judges a write against it under REGLES(), and verifierVerdict()
 * compares the outcome. The fixture rows lean on each other, so changing one date, signature or
 * line can alter several verdicts. The table test reads one unchanging fixture, while the last
 * test modifies its own.
 */
#include "transport/regles_factures_transport.h"

#include <gtest/gtest.h>

#include "socle/regles.h"
#include "socle/rejouer.h"
#include "socle/societe_de_test.h"

namespace ambrelune::transport {
namespace {

using namespace socle;
using namespace socle::essai;

// Rows are told apart only by the number given to uuid(), so a new row needs a number not yet
// taken. uuid(9) has to stay free: the invoice to nobody uses it as a marketer that does not
// exist.
const std::string M1 = uuid(1);
const std::string M2 = uuid(2);
const std::string PROPRE = uuid(3);
const std::string FACTURE = uuid(10);         // VQM-7 to M1, two notes, not handed over
const std::string FACTURE_REGLEE = uuid(11);  // VQM-8, handed over, paid
const std::string FACTURE_ANNULEE = uuid(12); // VQM-6, cancelled, with the note B3
const std::string FACTURE_REMISE = uuid(13);  // VQM-9, handed over, unpaid, one note
const std::string B1 = uuid(20);
const std::string B2 = uuid(21);
const std::string B3 = uuid(22);   // delivered, signed, only on the cancelled invoice
const std::string B4 = uuid(23);   // delivered, not signed
const std::string B5 = uuid(24);   // of M2
const std::string B6 = uuid(25);   // on VQM-9
const std::string L1 = uuid(30);   // B1 on VQM-7
const std::string L2 = uuid(31);   // B2 on VQM-7
const std::string L6 = uuid(32);   // B6 on VQM-9
const std::string NOUVELLE = uuid(40);

Json facture(const std::string& id, const char* numero, const Json& plus = Json::object()) {
  // Several cases sit around this 2026-11-05: handing over on the 4th is refused, on the 5th it is
  // accepted, and a payment received on the 4th is refused.
  Json f = {{"id", id},       {"abonne_id", SOCIETE},         {"marketeur_client_id", M1}, {"numero", numero},
            {"datee_du", "2026-11-05"}, {"cree_le", "2026-11-05T08:00:00Z"}};
  // update() overwrites the keys already in the row and adds the others. It throws on an argument
  // that is not an object, which is why plus defaults to an empty object and not to a null Json.
  f.update(plus);
  return f;
}

Json bon(const std::string& id, const char* numero, const Json& plus = Json::object()) {
  // The default note can be invoiced: unloaded, signed and of marketer M1. B4 and B5 each override
  // one of these, so that their refusal has a single cause.
  Json v = donneesCompletes("voyages", {{"id", id}, {"numero_bon", numero}, {"marketeur_client_id", M1},
                                        {"charge_litres", 30000}, {"charge_le", "2026-11-03"},
                                        {"depote_litres", 29700}, {"depote_le", "2026-11-04"}, {"bon_signe", 1}});
  v.update(plus);
  return v;
}

Json ligne(const std::string& id, const std::string& factureId, const std::string& voyageId) {
  return donneesCompletes("lignes_facture_transport", {{"id", id}, {"facture_id", factureId}, {"voyage_id", voyageId}});
}

LecteurMemoire factures() {
  LecteurMemoire l;
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", M1}}));
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", M2}}));
  l.avec("marketeurs_clients", donneesCompletes("marketeurs_clients", {{"id", PROPRE}, {"propre", 1}}));
  l.avec("factures_transport", facture(FACTURE, "VQM-7"));
  l.avec("factures_transport", facture(FACTURE_REGLEE, "VQM-8", {{"remise_le", "2026-11-06"}}));
  l.avec("factures_transport", facture(FACTURE_ANNULEE, "VQM-6", {{"annule_le", "2026-11-06T08:00:00Z"},
                                                                  {"annule_motif", "Erreur"}}));
  l.avec("factures_transport", facture(FACTURE_REMISE, "VQM-9", {{"remise_le", "2026-11-06"}}));
  // No cancellation is given here, so this payment counts: VQM-8 can no longer be cancelled, lose
  // its handing day or receive another note.
  l.avec("reglements_transport",
         donneesCompletes("reglements_transport", {{"id", uuid(50)}, {"facture_id", FACTURE_REGLEE}, {"mode", "cheque"},
                                                   {"montant", 1000}, {"date_reglement", "2026-11-07"}}));
  // This one is cancelled, so VQM-7 counts as unpaid and its own cancellation is accepted. The row
  // also serves as the payment that can no longer be changed.
  l.avec("reglements_transport",
         donneesCompletes("reglements_transport", {{"id", uuid(51)}, {"facture_id", FACTURE}, {"mode", "cheque"},
                                                   {"montant", 1000}, {"date_reglement", "2026-11-07"},
                                                   {"annule_le", "2026-11-07T09:00:00Z"}}));
  // The first element spells out std::pair because the type of the list is deduced from it; the
  // nested braces after it have no type of their own.
  for (const auto& [id, numero] : {std::pair{B1, "KVR/26/001"}, {B2, "KVR/26/002"}, {B3, "KVR/26/003"},
                                   {B6, "KVR/26/006"}}) {
    l.avec("voyages", bon(id, numero));
  }
  // The unloaded litres are still there, so the missing signature alone keeps KVR/26/004 from
  // being invoiced.
  l.avec("voyages", bon(B4, "KVR/26/004", {{"bon_signe", 0}}));
  l.avec("voyages", bon(B5, "STAR/26/005", {{"marketeur_client_id", M2}}));
  l.avec("lignes_facture_transport", ligne(L1, FACTURE, B1));
  l.avec("lignes_facture_transport", ligne(L2, FACTURE, B2));
  // This line is not taken off; it is the cancellation of VQM-6 that frees B3. Two cases rely on
  // it: B3 is accepted on VQM-7, and on VQM-8 it is refused for the payment, not for being already
  // invoiced.
  l.avec("lignes_facture_transport", ligne(uuid(33), FACTURE_ANNULEE, B3));
  // VQM-9 is handed over and has this single line, so taking it off breaks two rules at once. The
  // expected facture_remise shows that the handing over answers before the count of remaining
  // notes.
  l.avec("lignes_facture_transport", ligne(L6, FACTURE_REMISE, B6));
  return l;
}

// One write and the verdict it should get. Cases fill it by position, so the members must keep
// this order. An empty Attendu stands for an accepted write; otherwise it holds the code, the
// message and the field.
struct Cas {
  const char* nom;
  const char* table;
  const char* operation;
  std::string id;
  Json donnees;
  Attendu attendu;
};

const char* const ANNULER = "2026-11-09T10:00:00Z";

TEST(RegleFacturesTransport, InvoicesPaymentsAndLinesInOrder) {
  const Json creation = donneesCompletes("factures_transport", {{"marketeur_client_id", M1}, {"datee_du", "2026-11-09"}});
  // base is taken by value, so each case alters its own copy and creation, carburant and cheque
  // stay intact for the next one.
  const auto avec = [](Json base, const Json& plus) {
    base.update(plus);
    return base;
  };
  // The price per litre is in hundredths of a franc: 1150000 is 11 500 GNF, so 500 L come to 5 750
  // 000 GNF, the montant below. One franc more is refused, and the message gives the right sum.
  const Json carburant = donneesCompletes("reglements_transport", {{"facture_id", FACTURE},
                                                                   {"mode", "carburant"},
                                                                   {"date_reglement", "2026-11-09"},
                                                                   {"carburant_litres", 500},
                                                                   {"carburant_prix_litre", 1150000},
                                                                   {"carburant_bon_numero", "STAR/26/120"},
                                                                   {"montant", 5750000}});
  const Json cheque = donneesCompletes("reglements_transport", {{"facture_id", FACTURE},
                                                                {"mode", "cheque"},
                                                                {"date_reglement", "2026-11-09"},
                                                                {"cheque_numero", "0012345"},
                                                                {"banque", "BICIGUI"},
                                                                {"montant", 1000}});
  // A PUT brings a whole row, a PATCH only the columns that change. 9007199254740991 L times
  // 1150000 is about 1e22, past the 64-bit limit of about 9.2e18, and the refusal is expected on
  // the price, not on the litres. A bank made of one space counts as missing. The change to a
  // cancelled payment is refused without naming a field, hence the nullptr.
  const Cas cas[] = {
      {"an invoice", "factures_transport", "PUT", NOUVELLE, creation, {}},
      {"an invoice carrying its number", "factures_transport", "PUT", NOUVELLE, avec(creation, {{"numero", "VQM-10"}}),
       {"numero_du_serveur", "Le numéro d'une facture est donné par le serveur.", "numero"}},
      {"an invoice to the company itself", "factures_transport", "PUT", NOUVELLE,
       avec(creation, {{"marketeur_client_id", PROPRE}}),
       {"facture_a_soi", "Pas de facture à votre propre marketeur : c'est la même société.", "marketeur_client_id"}},
      {"an invoice to nobody", "factures_transport", "PUT", NOUVELLE, avec(creation, {{"marketeur_client_id", uuid(9)}}),
       {"marketeur_introuvable", "Choisissez le marketeur à qui la facture est faite.", "marketeur_client_id"}},
      {"handed over before its day", "factures_transport", "PATCH", FACTURE, {{"remise_le", "2026-11-04"}},
       {"remise_avant_la_facture", "Une facture ne se remet pas avant sa date.", "remise_le"}},
      {"handed over", "factures_transport", "PATCH", FACTURE, {{"remise_le", "2026-11-05"}}, {}},
      {"its day changed", "factures_transport", "PATCH", FACTURE, {{"datee_du", "2026-11-04"}},
       {"facture_figee", "La facture est faite : son numéro, son marketeur et sa date ne changent plus.", "datee_du"}},
      {"cancelled with a payment", "factures_transport", "PATCH", FACTURE_REGLEE,
       {{"annule_le", ANNULER}, {"annule_motif", "Erreur"}},
       {"facture_reglee", "Cette facture a reçu un règlement : annulez d'abord le règlement, puis la facture.",
        "annule_le"}},
      {"cancelled without reason", "factures_transport", "PATCH", FACTURE, {{"annule_le", ANNULER}},
       {"motif_manquant", "Dites pourquoi la facture est annulée.", "annule_motif"}},
      {"cancelled, its only payment cancelled", "factures_transport", "PATCH", FACTURE,
       {{"annule_le", ANNULER}, {"annule_motif", "Erreur"}}, {}},
      {"a cancelled invoice handed over", "factures_transport", "PATCH", FACTURE_ANNULEE, {{"remise_le", "2026-11-09"}},
       {"facture_annulee", "Cette facture est annulée : elle ne se modifie plus.", "remise_le"}},
      {"the handing day of a paid invoice", "factures_transport", "PATCH", FACTURE_REGLEE, {{"remise_le", nullptr}},
       {"remise_figee", "Cette facture a reçu un règlement : le jour de sa remise ne change plus.", "remise_le"}},

      {"fuel at its value", "reglements_transport", "PUT", NOUVELLE, carburant, {}},
      {"fuel a franc off", "reglements_transport", "PUT", NOUVELLE, avec(carburant, {{"montant", 5750001}}),
       {"montant_du_carburant",
        "En carburant, le montant vaut les litres au prix du litre : 5\u202F750\u202F000\u00A0GNF.", "montant"}},
      {"fuel at a price no figure can hold", "reglements_transport", "PUT", NOUVELLE,
       avec(carburant, {{"carburant_litres", 9007199254740991}}),
       {"prix_invalide", "Le prix du litre s'écrit en francs, plus grand que zéro.", "carburant_prix_litre"}},
      {"fuel without note", "reglements_transport", "PUT", NOUVELLE, avec(carburant, {{"carburant_bon_numero", ""}}),
       {"bon_manquant", "Écrivez le numéro du bon de livraison qui a servi.", "carburant_bon_numero"}},
      {"a cheque without bank", "reglements_transport", "PUT", NOUVELLE, avec(cheque, {{"banque", " "}}),
       {"cheque_sans_banque", "Écrivez la banque du chèque.", "banque"}},
      {"a payment before the invoice", "reglements_transport", "PUT", NOUVELLE,
       avec(cheque, {{"date_reglement", "2026-11-04"}}),
       {"reglement_avant_la_facture", "Le règlement ne peut pas être reçu avant la date de la facture.",
        "date_reglement"}},
      {"a payment of a cancelled invoice", "reglements_transport", "PUT", NOUVELLE,
       avec(cheque, {{"facture_id", FACTURE_ANNULEE}}),
       {"facture_annulee", "Cette facture est annulée : elle ne reçoit plus de règlement.", "facture_id"}},
      {"a payment changed", "reglements_transport", "PATCH", uuid(50), {{"montant", 2000}},
       {"reglement_fige", "Un règlement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.",
        "montant"}},
      {"a payment cancelled", "reglements_transport", "PATCH", uuid(50),
       {{"annule_le", ANNULER}, {"annule_motif", "Chèque sans provision"}}, {}},
      {"a cancelled payment changed", "reglements_transport", "PATCH", uuid(51), {{"annule_motif", "Autre"}},
       {"reglement_annule", "Ce règlement est annulé : il ne se modifie plus.", nullptr}},

      {"the only note taken off", "lignes_facture_transport", "PATCH", L6, {{"retiree_le", ANNULER}},
       {"facture_remise",
        "La facture VQM-9 est remise au marketeur : ses bons de livraison ne se retirent plus. Annulez-la plutôt, "
        "avec son motif.",
        "retiree_le"}},
      {"a note taken off", "lignes_facture_transport", "PATCH", L1, {{"retiree_le", ANNULER}}, {}},
      {"a line moved to another note", "lignes_facture_transport", "PATCH", L1, {{"voyage_id", B3}},
       {"ligne_figee", "La facture est faite : ses bons de livraison ne changent plus.", "voyage_id"}},
      {"a note of a cancelled invoice on a new one", "lignes_facture_transport", "PUT", NOUVELLE,
       ligne(NOUVELLE, FACTURE, B3), {}},
      {"a note already on an invoice", "lignes_facture_transport", "PUT", NOUVELLE, ligne(NOUVELLE, FACTURE_REMISE, B1),
       {"bon_deja_facture", "Le bon de livraison KVR/26/001 est déjà sur la facture VQM-7.", "voyage_id"}},
      {"a note not signed", "lignes_facture_transport", "PUT", NOUVELLE, ligne(NOUVELLE, FACTURE, B4),
       {"bon_non_livre", "Le bon de livraison KVR/26/004 se facture une fois livré et signé.", "voyage_id"}},
      {"a note of another marketer", "lignes_facture_transport", "PUT", NOUVELLE, ligne(NOUVELLE, FACTURE, B5),
       {"bon_etranger", "Le bon de livraison STAR/26/005 n'est pas un bon de livraison de ce marketeur.", "voyage_id"}},
      {"a note on a paid invoice", "lignes_facture_transport", "PUT", NOUVELLE, ligne(NOUVELLE, FACTURE_REGLEE, B3),
       {"facture_reglee", "Cette facture a reçu un règlement : on ne lui ajoute plus de bon de livraison.",
        "facture_id"}},
  };
  // Shared by all the cases and const: an accepted write is not stored, so B1 is still on VQM-7
  // after the case that takes L1 off.
  const LecteurMemoire l = factures();
  for (const Cas& c : cas) {
    verifierVerdict(rejouer({c.table, c.operation, c.id, c.donnees}, l, contexte(), REGLES()), c.attendu, c.nom);
  }
}

TEST(RegleFacturesTransport, TheLastNoteOfAnInvoiceIsNotTakenOff) {
  LecteurMemoire l = factures();
  // L2 is stored again under its own id with retiree_le set, and this row has to prevail over the
  // one from factures(). L1 is then the one line left on VQM-7.
  Json retiree = ligne(L2, FACTURE, B2);
  retiree["retiree_le"] = "2026-11-08T08:00:00Z";
  l.avec("lignes_facture_transport", retiree);
  // The table test accepts this same PATCH while L2 is still on the invoice. VQM-7 is not handed
  // over, so facture_remise cannot answer instead, and the count of remaining lines makes the
  // difference.
  verifierVerdict(rejouer({"lignes_facture_transport", "PATCH", L1, {{"retiree_le", ANNULER}}}, l, contexte(), REGLES()),
                  {"dernier_bon", "C'est le seul bon de livraison de la facture : annulez plutôt la facture, avec son motif.",
                   "retiree_le"},
                  "only note left");
}

}  // namespace
}  // namespace ambrelune::transport
