/*
 * Judges one write to a client settlement and answers with a refusal, or with an acceptance that
 * may carry alerts. A settlement that already exists goes through a narrow gate that compares the
 * columns changed; a new one goes through a chain of checks that stops at the first refusal. That
 * chain settles the kind, amount, day and client before it reads the invoice or the order being
 * paid, so the later checks can rely on the earlier ones. Alerts travel in a list beside the
 * replies and reach the caller only when nothing was refused.
 */
#include "marketeur/regle_reglement_client.h"

#include <algorithm>
#include <initializer_list>

#include "marketeur/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view ANNULE = "Ce règlement est annulé : il ne se modifie plus.";
constexpr std::string_view ANNULATION_SEULE = "Annuler un règlement n'en change rien d'autre.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view MOTIF = "Dites pourquoi le règlement est annulé.";
constexpr std::string_view FIGE = "Un règlement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau. Seul l'encaissement d'un chèque se note après coup.";
constexpr std::string_view SANS_CHEQUE = "Seul un chèque reçu s'encaisse après coup.";
constexpr std::string_view DEJA_ENCAISSE = "Ce chèque est déjà noté encaissé.";
constexpr std::string_view DEJA_ENCAISSE_A_FAIRE = "Remettez-le à encaisser, puis notez la bonne date.";
constexpr std::string_view DATE = "Écrivez la date comme 06/11/2026.";
constexpr std::string_view AVANT_RECU = "{Un chèque|Un règlement} ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du {date}.";
// The marker inside AVANT_RECU that is swapped for one of the two subjects below. The spelling
// must stay the same in both places, braces and bar included.
constexpr std::string_view QUI_S_ENCAISSE = "{Un chèque|Un règlement}";
constexpr std::string_view UN_CHEQUE = "Un chèque";
constexpr std::string_view UN_REGLEMENT = "Un règlement";
constexpr std::string_view A_LA_CREATION = "Un règlement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view GENRE = "Choisissez un chèque, un virement, des espèces ou une vente à crédit.";
constexpr std::string_view SENS = "Un règlement est reçu du client, ou rendu au client.";
constexpr std::string_view MONTANT = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view CLIENT_ABSENT = "Le client de ce règlement n'est pas arrivé au serveur.";
constexpr std::string_view CLIENT_REFUSE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce règlement.";
constexpr std::string_view RENDU_A_CREDIT = "Ce qui est rendu au client se rend par chèque, par virement ou en espèces.";
constexpr std::string_view RENDU_SANS_FACTURE = "Ce qui est rendu au client ne paie pas de facture.";
constexpr std::string_view FACTURE_MANQUANTE = "Choisissez la facture que ce règlement paie.";
constexpr std::string_view CIBLE_EN_TROP = "Un règlement paie une facture, ou les factures de son bon de commande, pas les deux.";
constexpr std::string_view FACTURE_ABSENTE = "La facture de ce règlement n'est pas arrivée au serveur.";
constexpr std::string_view FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce règlement.";
constexpr std::string_view FACTURE_D_UN_AUTRE = "Cette facture n'est pas celle de ce client.";
constexpr std::string_view FACTURE_ANNULEE = "Cette facture est annulée : elle ne reçoit plus de règlement.";
constexpr std::string_view DEJA_A_CREDIT = "Cette facture est déjà vendue à crédit.";
// `surLaFacture` replaces each marker together with the GNF that follows it, so the sentence and
// the searched texts must change together.
constexpr std::string_view DEPASSE_LA_FACTURE = "Avec ce règlement, la facture a reçu {reçu} GNF pour {dû} GNF : {excédent} GNF deviennent une avance du client.";
constexpr std::string_view COMMANDE_ABSENTE = "Le bon de commande de ce règlement n'est pas arrivé au serveur.";
constexpr std::string_view COMMANDE_REFUSEE = "Il a été refusé lui aussi : corrigez-le d'abord, puis ce règlement.";
constexpr std::string_view COMMANDE_D_UN_AUTRE = "Ce bon de commande n'est pas celui de ce client.";
constexpr std::string_view CREDIT_SUR_COMMANDE = "Une vente à crédit s'accorde sur une facture.";
constexpr std::string_view SANS_NUMERO = "Écrivez le numéro du chèque.";
constexpr std::string_view SANS_BANQUE = "Écrivez la banque du chèque.";
constexpr std::string_view ECHEANCE_MANQUANTE = "Choisissez l'échéance de la vente à crédit.";
constexpr std::string_view ECHEANCE_INVALIDE = "L'échéance d'une vente à crédit ne peut pas venir avant le jour où elle est accordée.";
constexpr std::string_view CREDIT_ENCAISSE = "Une vente à crédit n'est pas encaissée : notez le règlement qui la paie.";

bool parmi(std::string_view valeur, std::initializer_list<std::string_view> valeurs) {
  return std::find(valeurs.begin(), valeurs.end(), valeur) != valeurs.end();
}

// Received unless said given back.
bool estRendu(const Json& reglement) { return texteDe(reglement, "sens") == "rendu"; }

// A cashing day written before the settlement's own day: the sentence with that day.
ReponseRegle encaisseAvantDEtreRecu(const Json& reglement) {
  // The subject is chosen first, then the date goes into the sentence that results.
  const std::string qui = remplacer(AVANT_RECU, QUI_S_ENCAISSE, texteDe(reglement, "genre") == "cheque" ? UN_CHEQUE : UN_REGLEMENT);
  return refus("date_encaissement_invalide", remplacer(qui, "{date}", socle::formaterDate(texteDe(reglement, "date_reglement"))),
               "encaisse_le");
}

// A received cheque's cashing day noted or removed after the fact.
ReponseRegle changementDeLEncaissement(const ArgumentsRegle& a) {
  // This comes before the test for an emptied day, so even removing a day is refused on anything
  // but a received cheque.
  if (texteDe(a.apres, "genre") != "cheque" || estRendu(a.apres)) return refus("encaissement_sans_cheque", SANS_CHEQUE, "encaisse_le");
  // An emptied day is accepted without further checks. It is the first half of correcting a date:
  // remove the old day, then note the right one in a second write.
  if (!renseigne(a.apres, "encaisse_le")) return socle::sansAlerte;
  // Reached when both the old and the new row hold a day, so one day can't directly replace
  // another.
  if (renseigne(*a.avant, "encaisse_le")) return refus("cheque_deja_encaisse", DEJA_ENCAISSE, "encaisse_le", DEJA_ENCAISSE_A_FAIRE);
  const std::string_view jour = texteDe(a.apres, "encaisse_le");
  if (!estEcritCommeUnJour(jour)) return refus("date_encaissement_invalide", DATE, "encaisse_le");
  // The days are compared as text, which relies on a written form whose text order is calendar
  // order, such as year, month, day with leading zeros. Cashing on the very day of receipt passes.
  if (jour < texteDe(a.apres, "date_reglement")) return encaisseAvantDEtreRecu(a.apres);
  return socle::sansAlerte;
}

// Decides from the columns that really differ from the stored row, not from those merely present
// in the write. `a.avant` must be set, as it is read without a test.
ReponseRegle changement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  // A cancelled settlement still accepts a write that changes nothing, so sending the same row
  // again is not an error.
  if (renseigne(*a.avant, "annule_le")) return changees.empty() ? socle::sansAlerte : refus("reglement_annule", ANNULE);
  if (changees.empty()) return socle::sansAlerte;
  const auto changee = [&](std::string_view c) { return std::find(changees.begin(), changees.end(), c) != changees.end(); };
  // The stored row is known not to be cancelled at this point, so a change here is a cancellation
  // being made and never one being undone.
  if (changee("annule_le")) {
    for (const std::string& colonne : changees) {
      // The refusal names the first column outside the three allowed, so cancelling and changing
      // the amount in one write is refused on the amount.
      if (!parmi(colonne, {"annule_le", "annule_motif", "annule_par"})) return refus("annulation_seule", ANNULATION_SEULE, colonne);
    }
    if (!estUnInstant(valeurDe(a.apres, "annule_le"))) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
    if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF, "annule_motif");
    return socle::sansAlerte;
  }
  // The cashing day must be the sole change: noting it along with a new bank makes two columns and
  // is refused. A reason changed without a cancellation date ends here too.
  if (changees.size() != 1 || !changee("encaisse_le")) return refus("reglement_fige", FIGE);
  return changementDeLEncaissement(a);
}

// What the invoice's notes come to: each line's note at its litres and sale price (a note not found counts nothing).
std::int64_t montantDu(const socle::Lecteur& lecteur, std::string_view factureId) {
  std::int64_t du = 0;
  // The amount due is worked out from the notes as they now read; no total is taken from the
  // invoice row.
  for (const Json& ligne : lecteur.lignes("lignes_facture_client", "facture_id", Json(factureId))) {
    if (const auto bon = lecteur.ligne("bons_livraison", texteDe(ligne, "bon_livraison_id"))) {
      du += socle::montantFrancs(entierDe(*bon, "quantite_litres"), entierDe(*bon, "prix_vente"));
    }
  }
  return du;
}

// The invoice a received settlement pays: found, the client's, in force, not sold on credit twice; the
// alert when the money it received goes beyond what it is due.
ReponseRegle surLaFacture(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  const auto facture = a.lecteur.ligne("factures_clients", texteDe(a.apres, "facture_id"));
  if (!facture) return refus("reference_absente", FACTURE_ABSENTE, "facture_id", FACTURE_REFUSEE);
  // Both sides are compared by client id, and `creation` has already made sure that the
  // settlement's client exists.
  if (texteDe(*facture, "client_id") != texteDe(a.apres, "client_id")) return refus("facture_d_un_autre_client", FACTURE_D_UN_AUTRE, "facture_id");
  if (renseigne(*facture, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE, "facture_id");
  const bool credit = texteDe(a.apres, "genre") == "credit";
  // A sale on credit brings in no money, so its own amount is left out of what was received.
  std::int64_t recu = credit ? 0 : entierDe(a.apres, "montant");
  for (const Json& autre : a.lecteur.lignes("reglements_clients", "facture_id", valeurDe(a.apres, "facture_id"))) {
    // The settlement's own row is skipped so that its amount can't count twice if the reader
    // already returns it. Cancelled ones no longer count, neither as money nor as an earlier
    // credit.
    if (texteDe(autre, "id") == a.ecriture.id || renseigne(autre, "annule_le")) continue;
    const bool autreACredit = texteDe(autre, "genre") == "credit";
    if (credit && autreACredit) return refus("facture_deja_a_credit", DEJA_A_CREDIT, "facture_id");
    // Earlier credits are not money received either. `creation` refuses an invoice on money given
    // back, so the amounts are added without looking at `sens`.
    if (!autreACredit) recu += entierDe(autre, "montant");
  }
  // A credit stops here because it can't push the invoice beyond what it is due.
  if (credit) return socle::sansAlerte;
  // Exactly the amount due raises no alert. With 500,000 due, 300,000 already received and a new
  // cheque of 250,000, `recu` is 550,000 and the alert reports an excess of 50,000; the settlement
  // is still accepted.
  if (const std::int64_t du = montantDu(a.lecteur, texteDe(a.apres, "facture_id")); recu > du) {
    std::string message = remplacer(DEPASSE_LA_FACTURE, "{reçu} GNF", socle::formaterFrancs(recu));
    message = remplacer(message, "{dû} GNF", socle::formaterFrancs(du));
    alertes.push_back({"reglement_depasse_la_facture", remplacer(message, "{excédent} GNF", socle::formaterFrancs(recu - du))});
  }
  return socle::sansAlerte;
}

// An order is checked for existence, owner and kind of settlement, but no amount is compared, so
// this path gives no alert.
ReponseRegle surLaCommande(const ArgumentsRegle& a) {
  const auto commande = a.lecteur.ligne("bons_commande", texteDe(a.apres, "bon_commande_id"));
  if (!commande) return refus("reference_absente", COMMANDE_ABSENTE, "bon_commande_id", COMMANDE_REFUSEE);
  if (texteDe(*commande, "client_id") != texteDe(a.apres, "client_id")) {
    return refus("commande_d_un_autre_client", COMMANDE_D_UN_AUTRE, "bon_commande_id");
  }
  if (texteDe(a.apres, "genre") == "credit") return refus("credit_sur_commande", CREDIT_SUR_COMMANDE, "genre");
  return socle::sansAlerte;
}

// The settlement's kind, direction, amount, day, client and what it pays.
ReponseRegle creation(const ArgumentsRegle& a, std::vector<socle::Alerte>& alertes) {
  const Json& r = a.apres;
  if (renseigne(r, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  const std::string_view genre = texteDe(r, "genre");
  if (!parmi(genre, {"cheque", "virement", "especes", "credit"})) return refus("genre_invalide", GENRE, "genre");
  // An empty direction is let through and counts as received, since `estRendu` looks for "rendu"
  // alone.
  if (renseigne(r, "sens") && !parmi(texteDe(r, "sens"), {"recu", "rendu"})) return refus("sens_invalide", SENS, "sens");
  if (!estEntierPositif(valeurDe(r, "montant"))) return refus("montant_invalide", MONTANT, "montant");
  const std::string_view jour = texteDe(r, "date_reglement");
  if (!estEcritCommeUnJour(jour)) return refus("date_invalide", DATE, "date_reglement");
  // The refusal also carries advice for the case where the client's own record was refused: that
  // record has to be put right before the settlement can pass.
  if (!a.lecteur.ligne("clients", texteDe(r, "client_id"))) return refus("reference_absente", CLIENT_ABSENT, "client_id", CLIENT_REFUSE);
  const bool surFacture = renseigne(r, "facture_id");
  const bool surCommande = renseigne(r, "bon_commande_id");
  // After this block a received settlement has exactly one target, an invoice or an order, and one
  // given back has none. The two lookups below therefore never both run.
  if (estRendu(r)) {
    if (genre == "credit") return refus("rendu_a_credit", RENDU_A_CREDIT, "genre");
    if (surFacture || surCommande) return refus("rendu_sans_facture", RENDU_SANS_FACTURE, "facture_id");
  } else {
    if (!surFacture && !surCommande) return refus("facture_manquante", FACTURE_MANQUANTE, "facture_id");
    if (surFacture && surCommande) return refus("cible_en_trop", CIBLE_EN_TROP, "bon_commande_id");
  }
  if (surFacture) {
    // The reply is looked at for a refusal alone; an alert has already been added to `alertes`,
    // which the caller owns.
    if (auto r2 = surLaFacture(a, alertes); r2.refus) return r2;
  }
  if (surCommande) {
    if (auto r2 = surLaCommande(a); r2.refus) return r2;
  }
  if (genre == "cheque") {
    if (estVide(valeurDe(r, "cheque_numero"))) return refus("cheque_sans_numero", SANS_NUMERO, "cheque_numero");
    if (estVide(valeurDe(r, "banque"))) return refus("cheque_sans_banque", SANS_BANQUE, "banque");
  }
  if (genre == "credit") {
    const std::string_view echeance = texteDe(r, "echeance_le");
    // A due date that is empty and one that is badly written get the same refusal. It may fall on
    // the day of the settlement itself, but not before.
    if (!estEcritCommeUnJour(echeance)) return refus("echeance_manquante", ECHEANCE_MANQUANTE, "echeance_le");
    if (echeance < jour) return refus("echeance_invalide", ECHEANCE_INVALIDE, "echeance_le");
  }
  // The cashing day is optional at creation. A transfer or cash may carry one here, whereas a day
  // noted afterwards is reserved for received cheques.
  if (renseigne(r, "encaisse_le")) {
    if (genre == "credit") return refus("credit_encaisse", CREDIT_ENCAISSE, "encaisse_le");
    const std::string_view encaisse = texteDe(r, "encaisse_le");
    if (!estEcritCommeUnJour(encaisse)) return refus("date_encaissement_invalide", DATE, "encaisse_le");
    if (encaisse < jour) return encaisseAvantDEtreRecu(r);
  }
  return socle::sansAlerte;
}

}  // namespace

// The presence of a stored row tells a change from a creation.
ReponseRegle regleReglementClient(const ArgumentsRegle& a) {
  if (a.avant) return changement(a);
  std::vector<socle::Alerte> alertes;
  ReponseRegle reponse = creation(a, alertes);
  // A refusal leaves without the alerts gathered so far: a cheque that overpays its invoice but
  // lacks its number gives the refusal alone.
  if (reponse.refus) return reponse;
  return {std::nullopt, std::move(alertes), std::nullopt};
}

}  // namespace ambrelune::marketeur
