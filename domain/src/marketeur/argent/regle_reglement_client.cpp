/*
 * Decides whether a client settlement may be written, answering with a refusal, an alert or
 * neither. A new row goes through regleDeLaCreation, which checks the row's own fields, then the
 * client, then the single invoice or order it pays, and lastly what its kind must carry. An
 * existing row goes through regleDuChangement, where only a cancellation or the cashing day of a
 * received cheque may change. Both paths use refusDuJourDEncaissement, so a cashing day meets the
 * same conditions at either time. Only an overpaid invoice gives an alert, which does not block
 * the write.
 */
#include "marketeur/argent/regle_reglement_client.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "marketeur/argent/reglements_clients.h"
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
constexpr std::string_view MOTIF_MANQUANT = "Dites pourquoi le règlement est annulé.";
constexpr std::string_view FIGE =
    "Un règlement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau. Seul l'encaissement "
    "d'un chèque se note après coup.";
constexpr std::string_view ENCAISSEMENT_SANS_CHEQUE = "Seul un chèque reçu s'encaisse après coup.";
constexpr std::string_view DEJA_ENCAISSE = "Ce chèque est déjà noté encaissé.";
constexpr std::string_view REMETTEZ_LE = "Remettez-le à encaisser, puis notez la bonne date.";
// The whole braced text with its bar is one placeholder, replaced by one of the two wordings. Both
// must therefore suit the rest of the sentence.
constexpr std::string_view AVANT_D_ETRE_RECU =
    "{Un chèque|Un règlement} ne s'encaisse pas avant d'être reçu : écrivez un jour à partir du {date}.";

constexpr std::string_view A_LA_CREATION = "Un règlement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view GENRE_INVALIDE = "Choisissez un chèque, un virement, des espèces ou une vente à crédit.";
constexpr std::string_view SENS_INVALIDE = "Un règlement est reçu du client, ou rendu au client.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view CLIENT_ABSENT = "Le client de ce règlement n'est pas arrivé au serveur.";
constexpr std::string_view CLIENT_REFUSE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis ce règlement.";
constexpr std::string_view RENDU_A_CREDIT = "Ce qui est rendu au client se rend par chèque, par virement ou en espèces.";
constexpr std::string_view RENDU_SANS_FACTURE = "Ce qui est rendu au client ne paie pas de facture.";
constexpr std::string_view FACTURE_MANQUANTE = "Choisissez la facture que ce règlement paie.";
constexpr std::string_view CIBLE_EN_TROP =
    "Un règlement paie une facture, ou les factures de son bon de commande, pas les deux.";
constexpr std::string_view FACTURE_ABSENTE = "La facture de ce règlement n'est pas arrivée au serveur.";
constexpr std::string_view FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis ce règlement.";
constexpr std::string_view FACTURE_D_UN_AUTRE = "Cette facture n'est pas celle de ce client.";
constexpr std::string_view FACTURE_ANNULEE = "Cette facture est annulée : elle ne reçoit plus de règlement.";
constexpr std::string_view DEJA_A_CREDIT = "Cette facture est déjà vendue à crédit.";
constexpr std::string_view DEPASSE_LA_FACTURE =
    "Avec ce règlement, la facture a reçu {reçu} pour {dû} : {excédent} deviennent une avance du client.";
constexpr std::string_view COMMANDE_ABSENTE = "Le bon de commande de ce règlement n'est pas arrivé au serveur.";
constexpr std::string_view COMMANDE_REFUSEE = "Il a été refusé lui aussi : corrigez-le d'abord, puis ce règlement.";
constexpr std::string_view COMMANDE_D_UN_AUTRE = "Ce bon de commande n'est pas celui de ce client.";
constexpr std::string_view CREDIT_SUR_COMMANDE = "Une vente à crédit s'accorde sur une facture.";
constexpr std::string_view CHEQUE_SANS_NUMERO = "Écrivez le numéro du chèque.";
constexpr std::string_view CHEQUE_SANS_BANQUE = "Écrivez la banque du chèque.";
constexpr std::string_view ECHEANCE_MANQUANTE = "Choisissez l'échéance de la vente à crédit.";
constexpr std::string_view ECHEANCE_INVALIDE =
    "L'échéance d'une vente à crédit ne peut pas venir avant le jour où elle est accordée.";
constexpr std::string_view CREDIT_ENCAISSE = "Une vente à crédit n'est pas encaissée : notez le règlement qui la paie.";

// Anything other than "rendu" counts as received, including the null sens that regleDeLaCreation
// accepts.
bool estRecu(const Json& reglement) { return texteDe(reglement, "sens") != "rendu"; }

// A cashing day typed: in day form and not before the settlement's day.
std::optional<ReponseRegle> refusDuJourDEncaissement(const Json& reglement) {
  const Json& jour = valeurDe(reglement, "encaisse_le");
  // Must come before get_ref below, which throws when the value is not a string.
  if (!estUnTexteEcritCommeUnJour(jour)) return refus("date_encaissement_invalide", socle::DATE_ILLISIBLE, "encaisse_le");
  const std::string_view date = texteDe(reglement, "date_reglement");
  // Days in year-month-day form compare correctly as text. For a settlement of 2024-03-05, cashing
  // on 2024-03-04 is refused and on 2024-03-05 accepted.
  if (jour.get_ref<const std::string&>() < date) {
    // A change reaches this point only for a cheque, but a creation may also give a cashing day
    // for a transfer or cash, hence the second wording.
    const bool cheque = texteDe(reglement, "genre") == "cheque";
    std::string message(AVANT_D_ETRE_RECU);
    message = remplacer(message, "{Un chèque|Un règlement}", cheque ? "Un chèque" : "Un règlement");
    return refus("date_encaissement_invalide", remplacer(message, "{date}", socle::formaterDate(date)), "encaisse_le");
  }
  return std::nullopt;
}

// Compares the written columns with the stored row and accepts three cases: nothing changes, a
// cancellation with its reason, or a cheque's cashing day being set or cleared. Everything else is
// frozen.
ReponseRegle regleDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  // Tested first, so a cancelled settlement accepts no change, not even to its cashing day, while
  // an identical write still passes.
  if (renseigne(*a.avant, "annule_le")) return changees.empty() ? socle::sansAlerte : refus("reglement_annule", ANNULE);
  if (changees.empty()) return socle::sansAlerte;
  const auto changee = [&](std::string_view colonne) {
    return std::find(changees.begin(), changees.end(), colonne) != changees.end();
  };
  if (changee("annule_le")) {
    // Nothing else may change in the same write, so the cancelled row keeps the amount, client and
    // target it had.
    if (const auto colonne = changeeHorsDeLAnnulation(changees)) {
      return refus("annulation_seule", ANNULATION_SEULE, *colonne);
    }
    if (!estUnInstant(valeurDe(a.apres, "annule_le"))) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
    if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF_MANQUANT, "annule_motif");
    return socle::sansAlerte;
  }
  // Past this line exactly one column has changed, and it is encaisse_le. The kind and direction
  // read below are therefore the stored ones.
  if (changees.size() > 1 || !changee("encaisse_le")) return refus("reglement_fige", FIGE);
  if (texteDe(a.apres, "genre") != "cheque" || !estRecu(a.apres)) {
    return refus("encaissement_sans_cheque", ENCAISSEMENT_SANS_CHEQUE, "encaisse_le");
  }
  // Clearing the cashing day is allowed, and must come before the next test: it is the only way
  // back for a cheque noted on the wrong day.
  if (!renseigne(a.apres, "encaisse_le")) return socle::sansAlerte;
  // One day cannot directly replace another. Going from 2024-03-05 to 2024-03-06 takes two writes,
  // the first clearing the day and the second setting the new one.
  if (renseigne(*a.avant, "encaisse_le")) return refus("cheque_deja_encaisse", DEJA_ENCAISSE, "encaisse_le", REMETTEZ_LE);
  if (auto r = refusDuJourDEncaissement(a.apres)) return std::move(*r);
  return socle::sansAlerte;
}

// What the invoice's notes are worth: each line's note, its litres at its sale price.
std::int64_t duSurLaFacture(const socle::Lecteur& lecteur, const Json& factureId) {
  std::int64_t du = 0;
  for (const socle::Ligne& ligne : lecteur.lignes("lignes_facture_client", "facture_id", factureId)) {
    const auto bon = lecteur.ligne("bons_livraison", texteDe(ligne, "bon_livraison_id"));
    // The amount due is computed from the delivery notes at each call, not read from the invoice.
    // With notes of 1000 and 500 litres at 650, it is 650000 + 325000 = 975000. A note that is not
    // found, or whose amount cannot be computed, adds nothing.
    if (bon) du += socle::montantFrancsSur(entierDe(*bon, "quantite_litres"), entierDe(*bon, "prix_vente")).value_or(0);
  }
  return du;
}

// The refusal of a settlement on an invoice, or the overpayment alert when it brings more than is due.
ReponseRegle regleSurLaFacture(const ArgumentsRegle& a) {
  const Json& factureId = valeurDe(a.apres, "facture_id");
  const auto facture = a.lecteur.ligne("factures_clients", texteDe(a.apres, "facture_id"));
  if (!facture) return refus("reference_absente", FACTURE_ABSENTE, "facture_id", FACTURE_REFUSEE);
  // The settlement and the invoice must name the same client; otherwise one client's money would
  // reduce what another owes.
  if (valeurDe(*facture, "client_id") != valeurDe(a.apres, "client_id")) {
    return refus("facture_d_un_autre_client", FACTURE_D_UN_AUTRE, "facture_id");
  }
  if (renseigne(*facture, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE, "facture_id");
  const bool credit = texteDe(a.apres, "genre") == "credit";
  std::int64_t recu = 0;
  for (const socle::Ligne& autre : a.lecteur.lignes("reglements_clients", "facture_id", factureId)) {
    // The settlement being written is left out by its id, as its own amount is added after the
    // loop, and cancelled ones no longer count.
    if (valeurDe(autre, "id") == valeurDe(a.apres, "id") || !socle::estEnCours(autre)) continue;
    const bool autreACredit = texteDe(autre, "genre") == "credit";
    // An invoice carries at most one sale on credit still in force; cancelling it makes room for
    // another.
    if (credit && autreACredit) return refus("facture_deja_a_credit", DEJA_A_CREDIT, "facture_id");
    // A sale on credit brings in no money. Counting it would make the payment that later settles
    // it look like an overpayment.
    if (!autreACredit) recu += entierDe(autre, "montant");
  }
  // The amount of a sale on credit is not compared with what is due, so it raises no overpayment
  // alert.
  if (credit) return socle::sansAlerte;
  recu += entierDe(a.apres, "montant");
  const std::int64_t du = duSurLaFacture(a.lecteur, factureId);
  // Paying exactly what is due raises nothing. With 975000 due and 600000 already received, a
  // settlement of 400000 brings the total to 1000000 and the alert names a surplus of 25000.
  if (recu <= du) return socle::sansAlerte;
  std::string message = remplacer(DEPASSE_LA_FACTURE, "{reçu}", socle::formaterFrancs(recu));
  message = remplacer(message, "{dû}", socle::formaterFrancs(du));
  message = remplacer(message, "{excédent}", socle::formaterFrancs(recu - du));
  // The first member, the refusal, is left empty: the settlement is accepted and the message
  // travels as an alert.
  return {std::nullopt, {{"reglement_depasse_la_facture", std::move(message)}}, std::nullopt};
}

// Checks that the order exists, belongs to the same client and is not being paid by a sale on
// credit. Unlike an invoice, the amount is not compared with what the order is worth.
std::optional<ReponseRegle> refusDeLaCommande(const ArgumentsRegle& a) {
  const auto commande = a.lecteur.ligne("bons_commande", texteDe(a.apres, "bon_commande_id"));
  if (!commande) return refus("reference_absente", COMMANDE_ABSENTE, "bon_commande_id", COMMANDE_REFUSEE);
  if (valeurDe(*commande, "client_id") != valeurDe(a.apres, "client_id")) {
    return refus("commande_d_un_autre_client", COMMANDE_D_UN_AUTRE, "bon_commande_id");
  }
  if (texteDe(a.apres, "genre") == "credit") return refus("credit_sur_commande", CREDIT_SUR_COMMANDE, "genre");
  return std::nullopt;
}

// What each kind must carry: a cheque its number and bank, a sale on credit its due day, and a cashing
// day, when given, in day form, never on a sale on credit and never before the settlement.
std::optional<ReponseRegle> refusDuGenre(const Json& r) {
  const std::string_view genre = texteDe(r, "genre");
  if (genre == "cheque") {
    if (estVide(valeurDe(r, "cheque_numero"))) return refus("cheque_sans_numero", CHEQUE_SANS_NUMERO, "cheque_numero");
    if (estVide(valeurDe(r, "banque"))) return refus("cheque_sans_banque", CHEQUE_SANS_BANQUE, "banque");
  }
  if (genre == "credit") {
    const Json& echeance = valeurDe(r, "echeance_le");
    // A due day is required as text in day form, which also makes get_ref valid on the next test.
    // A due day equal to the settlement's day is accepted.
    if (!estUnTexteEcritCommeUnJour(echeance)) return refus("echeance_manquante", ECHEANCE_MANQUANTE, "echeance_le");
    if (echeance.get_ref<const std::string&>() < texteDe(r, "date_reglement")) {
      return refus("echeance_invalide", ECHEANCE_INVALIDE, "echeance_le");
    }
  }
  // Tests for null itself, so an empty text is not taken as an absent day: it goes on and is
  // refused as unreadable.
  if (valeurDe(r, "encaisse_le").is_null()) return std::nullopt;
  if (genre == "credit") return refus("credit_encaisse", CREDIT_ENCAISSE, "encaisse_le");
  return refusDuJourDEncaissement(r);
}

// The order of the checks decides which message is given when several things are wrong, and later
// steps count on earlier ones: the amount and the settlement's day are known to be valid before
// they are added or compared.
ReponseRegle regleDeLaCreation(const ArgumentsRegle& a) {
  const Json& r = a.apres;
  if (renseigne(r, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  if (!estUnGenreReglement(valeurDe(r, "genre"))) return refus("genre_invalide", GENRE_INVALIDE, "genre");
  const Json& sens = valeurDe(r, "sens");
  // A null direction is allowed and is then treated as received by estRecu.
  if (!sens.is_null() && sens != "recu" && sens != "rendu") return refus("sens_invalide", SENS_INVALIDE, "sens");
  if (!estEntierPositif(valeurDe(r, "montant"))) return refus("montant_invalide", MONTANT_INVALIDE, "montant");
  if (!estUnTexteEcritCommeUnJour(valeurDe(r, "date_reglement"))) {
    return refus("date_invalide", socle::DATE_ILLISIBLE, "date_reglement");
  }
  if (!a.lecteur.ligne("clients", texteDe(r, "client_id"))) {
    return refus("reference_absente", CLIENT_ABSENT, "client_id", CLIENT_REFUSE);
  }
  const bool surFacture = renseigne(r, "facture_id");
  const bool surCommande = renseigne(r, "bon_commande_id");
  // Money given back must name neither an invoice nor an order and cannot be a credit; money
  // received must name exactly one of the two.
  if (!estRecu(r)) {
    if (texteDe(r, "genre") == "credit") return refus("rendu_a_credit", RENDU_A_CREDIT, "genre");
    if (surFacture || surCommande) return refus("rendu_sans_facture", RENDU_SANS_FACTURE, "facture_id");
  } else if (!surFacture && !surCommande) {
    return refus("facture_manquante", FACTURE_MANQUANTE, "facture_id");
  } else if (surFacture && surCommande) {
    return refus("cible_en_trop", CIBLE_EN_TROP, "bon_commande_id");
  }
  // The answer about the invoice is kept aside because it may hold the overpayment alert. A
  // refusal found by the checks that follow replaces it; otherwise it is returned at the end.
  ReponseRegle reponse = socle::sansAlerte;
  if (surFacture) {
    reponse = regleSurLaFacture(a);
    if (reponse.refus) return reponse;
  }
  if (surCommande) {
    if (auto r2 = refusDeLaCommande(a)) return std::move(*r2);
  }
  // Runs whatever the target, so a cheque given back to the client must also carry its number and
  // bank.
  if (auto r2 = refusDuGenre(r)) return std::move(*r2);
  return reponse;
}

}  // namespace

// The presence of a stored row is what separates a change from a creation. The full field and
// reference checks are made at creation only, which holds because those columns cannot change
// afterwards.
ReponseRegle regleReglementClient(const ArgumentsRegle& a) {
  return a.avant ? regleDuChangement(a) : regleDeLaCreation(a);
}

}  // namespace ambrelune::marketeur
