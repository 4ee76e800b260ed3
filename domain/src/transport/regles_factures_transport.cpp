/*
 * Decides whether a transport invoice, a settlement received on it or one of its delivery notes
 * may be written. The three rules share one pattern: without `avant` the row is being created and
 * is checked in full, with it just a few changes are let through. Mistakes are undone by dating a
 * cancellation or a withdrawal, and rows so dated stop counting in the checks on other rows. The
 * tables hold each other: a live settlement freezes its invoice and the invoice's notes, and a
 * note sits on one live invoice at a time. The first failed check gives the answer.
 */
#include "transport/regles_factures_transport.h"

#include <algorithm>

#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/instants.h"
#include "socle/valeurs.h"
#include "transport/outils_des_regles.h"

namespace ambrelune::transport {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view MARKETEUR_INTROUVABLE = "Choisissez le marketeur à qui la facture est faite.";
constexpr std::string_view FACTURE_A_SOI = "Pas de facture à votre propre marketeur : c'est la même société.";
constexpr std::string_view NUMERO_DU_SERVEUR = "Le numéro d'une facture est donné par le serveur.";
constexpr std::string_view FACTURE_CREEE_ANNULEE = "Une facture ne se crée pas annulée : elle s'annule après coup.";
constexpr std::string_view FACTURE_ANNULEE = "Cette facture est annulée : elle ne se modifie plus.";
constexpr std::string_view FACTURE_FIGEE =
    "La facture est faite : son numéro, son marketeur et sa date ne changent plus.";
constexpr std::string_view FACTURE_ANNULATION_SEULE = "Annuler une facture n'en change rien d'autre.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view FACTURE_SANS_MOTIF = "Dites pourquoi la facture est annulée.";
constexpr std::string_view FACTURE_REGLEE =
    "Cette facture a reçu un règlement : annulez d'abord le règlement, puis la facture.";
constexpr std::string_view REMISE_AVANT_LA_FACTURE = "Une facture ne se remet pas avant sa date.";
constexpr std::string_view REMISE_FIGEE = "Cette facture a reçu un règlement : le jour de sa remise ne change plus.";

constexpr std::string_view REGLEMENT_ANNULE = "Ce règlement est annulé : il ne se modifie plus.";
constexpr std::string_view REGLEMENT_FIGE =
    "Un règlement ne se modifie pas : annulez-le, avec son motif, puis notez-le de nouveau.";
constexpr std::string_view REGLEMENT_SANS_MOTIF = "Dites pourquoi le règlement est annulé.";
constexpr std::string_view REGLEMENT_CREE_ANNULE = "Un règlement ne se crée pas annulé : il s'annule après coup.";
constexpr std::string_view FACTURE_INTROUVABLE = "Cette facture est introuvable.";
constexpr std::string_view FACTURE_ANNULEE_SANS_REGLEMENT = "Cette facture est annulée : elle ne reçoit plus de règlement.";
constexpr std::string_view MODE_INCONNU = "Le règlement se fait par chèque ou en carburant.";
constexpr std::string_view REGLEMENT_AVANT_LA_FACTURE = "Le règlement ne peut pas être reçu avant la date de la facture.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view CHEQUE_SANS_NUMERO = "Écrivez le numéro du chèque.";
constexpr std::string_view CHEQUE_SANS_BANQUE = "Écrivez la banque du chèque.";
constexpr std::string_view LITRES_INVALIDES =
    "Les litres de carburant se comptent en nombre entier, plus grand que zéro.";
constexpr std::string_view PRIX_INVALIDE = "Le prix du litre s'écrit en francs, plus grand que zéro.";
constexpr std::string_view BON_MANQUANT = "Écrivez le numéro du bon de livraison qui a servi.";

constexpr std::string_view LIGNE_FIGEE = "La facture est faite : ses bons de livraison ne changent plus.";
constexpr std::string_view RETRAIT_INVALIDE = "La date du retrait n'est pas valide.";
constexpr std::string_view FACTURE_ANNULEE_FIGEE = "Cette facture est annulée : elle ne change plus.";
constexpr std::string_view FACTURE_REGLEE_SANS_RETRAIT =
    "Cette facture a reçu un règlement : ses bons de livraison ne se retirent plus.";
constexpr std::string_view DERNIER_BON =
    "C'est le seul bon de livraison de la facture : annulez plutôt la facture, avec son motif.";
constexpr std::string_view LIGNE_RETIREE_A_LA_CREATION =
    "Un bon de livraison se pose sur une facture avant d'en être retiré.";
constexpr std::string_view FACTURE_ANNULEE_SANS_BON =
    "Cette facture est annulée : elle ne reçoit plus de bon de livraison.";
constexpr std::string_view FACTURE_REGLEE_SANS_AJOUT =
    "Cette facture a reçu un règlement : on ne lui ajoute plus de bon de livraison.";
constexpr std::string_view BON_INTROUVABLE = "Ce bon de livraison est introuvable.";

// Cancelled settlements stay in the table but do not count here. This is what lets an invoice be
// cancelled once its settlements have been cancelled.
bool aUnReglement(const ArgumentsRegle& a, const Json& factureId) {
  const auto reglements = a.lecteur.lignes("reglements_transport", "facture_id", factureId);
  return std::any_of(reglements.begin(), reglements.end(), [](const socle::Ligne& r) { return !renseigne(r, "annule_le"); });
}

// The invoice's number, or the words standing for it until the server gives it.
std::string numeroDe(const socle::Ligne& facture) {
  const std::string numero = texteRogne(facture, "numero");
  return numero.empty() ? std::string(socle::NUMERO_A_VENIR) : numero;
}

// Cancellations and withdrawals are dated by a moment, read here, while the invoice, handover and
// settlement dates are days that go through jourValide.
bool instantLisible(const Json& ligne, std::string_view colonne) {
  return socle::lireInstant(texteRogne(ligne, colonne)).has_value();
}

// Compares the row before with the columns being written. It needs `avant`, so the rules call it
// on updates only. An empty result means the write repeats what is stored.
std::vector<std::string> changees(const ArgumentsRegle& a) { return socle::colonnesChangees(a.avant, a.ecriture.donnees); }

}  // namespace

// After creation, an invoice accepts two kinds of change: its handover day, or its cancellation
// with a reason. The two cannot come in the same write.
ReponseRegle regleFactureTransport(const ArgumentsRegle& a) {
  const auto marketeur = a.lecteur.ligne("marketeurs_clients", texteRogne(a.apres, "marketeur_client_id"));
  if (!marketeur) return refus("marketeur_introuvable", MARKETEUR_INTROUVABLE, "marketeur_client_id");
  if (!a.avant) {
    // Checked at creation only, since the client can no longer change afterwards.
    if (oui(*marketeur, "propre")) return refus("facture_a_soi", FACTURE_A_SOI, "marketeur_client_id");
    // Looks at what was sent: a number absent or null passes, any other value is refused.
    if (!valeurDe(a.ecriture.donnees, "numero").is_null()) return refus("numero_du_serveur", NUMERO_DU_SERVEUR, "numero");
    if (!jourValide(a.apres, "datee_du")) return refus("facture_sans_date", socle::DATE_ILLISIBLE, "datee_du");
    if (renseigne(a.apres, "remise_le") && !jourValide(a.apres, "remise_le")) {
      return refus("remise_invalide", socle::DATE_ILLISIBLE, "remise_le");
    }
    if (renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", FACTURE_CREEE_ANNULEE, "annule_le");
    return socle::sansAlerte;
  }
  const auto colonnes = changees(a);
  // Comes before the cancelled test, so that sending the same values again is accepted even on a
  // cancelled invoice.
  if (colonnes.empty()) return socle::sansAlerte;
  if (renseigne(*a.avant, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE, colonnes.front());
  // A list of what may change, not of what may not: a column added to the table later is frozen
  // until it is named here.
  for (const std::string& colonne : colonnes) {
    if (colonne != "remise_le" && colonne != "annule_le" && colonne != "annule_motif") {
      return refus("facture_figee", FACTURE_FIGEE, colonne);
    }
  }
  const Json& id = valeurDe(a.apres, "id");
  // Touching either column counts as a cancellation, and both are then required. A reason written
  // without its date is refused at the date.
  if (change(a, "annule_le") || change(a, "annule_motif")) {
    if (change(a, "remise_le")) return refus("annulation_seule", FACTURE_ANNULATION_SEULE, "remise_le");
    if (!instantLisible(a.apres, "annule_le")) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
    if (!renseigne(a.apres, "annule_motif")) return refus("motif_manquant", FACTURE_SANS_MOTIF, "annule_motif");
    // The settlement has to be cancelled first, otherwise money received would hang on a cancelled
    // invoice.
    if (aUnReglement(a, id)) return refus("facture_reglee", FACTURE_REGLEE, "annule_le");
    return socle::sansAlerte;
  }
  // Only the handover day can have changed at this point. It may also be emptied, which skips the
  // date checks but not the settlement check below.
  if (renseigne(a.apres, "remise_le")) {
    if (!jourValide(a.apres, "remise_le")) return refus("remise_invalide", socle::DATE_ILLISIBLE, "remise_le");
    // The days are compared as text, which gives date order when they are written year first:
    // "2025-03-09" comes before "2025-03-10". The invoice's own day is accepted.
    if (texteRogne(a.apres, "remise_le") < texteRogne(a.apres, "datee_du")) {
      return refus("remise_avant_la_facture", REMISE_AVANT_LA_FACTURE, "remise_le");
    }
  }
  if (aUnReglement(a, id)) return refus("remise_figee", REMISE_FIGEE, "remise_le");
  return socle::sansAlerte;
}

// A settlement is checked in full when it is created, and then accepts a single change: its
// cancellation, with a reason.
ReponseRegle regleReglementTransport(const ArgumentsRegle& a) {
  if (a.avant) {
    const auto colonnes = changees(a);
    if (renseigne(*a.avant, "annule_le")) {
      // Once cancelled, only a write that changes nothing passes, so a repeated cancellation with
      // the same values does not fail.
      return colonnes.empty() ? socle::sansAlerte : refus("reglement_annule", REGLEMENT_ANNULE);
    }
    if (colonnes.empty()) return socle::sansAlerte;
    for (const std::string& colonne : colonnes) {
      if (colonne != "annule_le" && colonne != "annule_motif") return refus("reglement_fige", REGLEMENT_FIGE, colonne);
    }
    // The reason alone cannot be written: the cancellation date has to change with it.
    if (!change(a, "annule_le")) return refus("reglement_fige", REGLEMENT_FIGE);
    if (!instantLisible(a.apres, "annule_le")) return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
    if (!renseigne(a.apres, "annule_motif")) return refus("motif_manquant", REGLEMENT_SANS_MOTIF, "annule_motif");
    return socle::sansAlerte;
  }
  if (renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", REGLEMENT_CREE_ANNULE, "annule_le");
  const auto facture = a.lecteur.ligne("factures_transport", texteRogne(a.apres, "facture_id"));
  if (!facture) return refus("facture_introuvable", FACTURE_INTROUVABLE, "facture_id");
  // The invoice is read only at creation. Cancelling a settlement does not depend on the state of
  // its invoice.
  if (renseigne(*facture, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE_SANS_REGLEMENT, "facture_id");
  const std::string mode = texteRogne(a.apres, "mode");
  if (mode != "cheque" && mode != "carburant") return refus("mode_inconnu", MODE_INCONNU, "mode");
  if (!jourValide(a.apres, "date_reglement")) {
    return refus("reglement_sans_date", socle::DATE_ILLISIBLE, "date_reglement");
  }
  // A settlement received on the invoice's own day is accepted. Both days are compared as text, as
  // for the handover.
  if (texteRogne(a.apres, "date_reglement") < texteRogne(*facture, "datee_du")) {
    return refus("reglement_avant_la_facture", REGLEMENT_AVANT_LA_FACTURE, "date_reglement");
  }
  if (!entierEntre(a.apres, "montant", 1)) return refus("montant_invalide", MONTANT_INVALIDE, "montant");
  // A cheque is complete with its number and its bank. The fuel columns are not looked at, and the
  // rule ends here.
  if (mode == "cheque") {
    if (!renseigne(a.apres, "cheque_numero")) return refus("cheque_sans_numero", CHEQUE_SANS_NUMERO, "cheque_numero");
    if (!renseigne(a.apres, "banque")) return refus("cheque_sans_banque", CHEQUE_SANS_BANQUE, "banque");
    return socle::sansAlerte;
  }
  if (!entierEntre(a.apres, "carburant_litres", 1)) {
    return refus("litres_invalides", LITRES_INVALIDES, "carburant_litres");
  }
  // The litres passed entierEntre just above, so they can be read below without a test. The price
  // has not been checked yet and may be empty.
  const auto litres = socle::entierSur(valeurDe(a.apres, "carburant_litres"));
  const auto prix = socle::entierSur(valeurDe(a.apres, "carburant_prix_litre"));
  // Stays empty when the price is missing, is not above zero, or when montantFrancsSur gives no
  // amount. All these cases give the same refusal, on the price.
  const auto attendu = prix && *prix > 0 ? socle::montantFrancsSur(*litres, *prix) : std::nullopt;
  if (!attendu) return refus("prix_invalide", PRIX_INVALIDE, "carburant_prix_litre");
  if (!renseigne(a.apres, "carburant_bon_numero")) return refus("bon_manquant", BON_MANQUANT, "carburant_bon_numero");
  // The amount is typed but must equal the computed one to the franc: 1000 litres at 12 000 francs
  // require 12 000 000. The refusal quotes the expected amount.
  if (socle::entierSur(valeurDe(a.apres, "montant")) != attendu) {
    return refus("montant_du_carburant",
                 "En carburant, le montant vaut les litres au prix du litre : " + socle::formaterFrancs(*attendu) + ".",
                 "montant");
  }
  return socle::sansAlerte;
}

// A delivery note is placed on an invoice, then may be withdrawn once. A withdrawn line does not
// come back: the note needs a new line, checked as a creation.
ReponseRegle regleLigneFactureTransport(const ArgumentsRegle& a) {
  const Json& factureId = valeurDe(a.apres, "facture_id");
  if (a.avant) {
    const auto colonnes = changees(a);
    if (colonnes.empty()) return socle::sansAlerte;
    const bool autreColonne =
        std::any_of(colonnes.begin(), colonnes.end(), [](const std::string& c) { return c != "retiree_le"; });
    // The one change allowed is filling an empty withdrawal date. Changing another column, moving
    // the date or emptying it are all refused as a frozen line.
    if (autreColonne || renseigne(*a.avant, "retiree_le") || !renseigne(a.apres, "retiree_le")) {
      return refus("ligne_figee", LIGNE_FIGEE, "voyage_id");
    }
    if (!instantLisible(a.apres, "retiree_le")) return refus("retrait_invalide", RETRAIT_INVALIDE, "retiree_le");
    // The invoice is the one the line has always had, since a change of `facture_id` was refused
    // above.
    const auto facture = a.lecteur.ligne("factures_transport", texteRogne(a.apres, "facture_id"));
    if (!facture) return refus("facture_introuvable", FACTURE_INTROUVABLE, "facture_id");
    if (renseigne(*facture, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE_FIGEE, "retiree_le");
    // Once handed over, the invoice keeps its notes, and the only way left is to cancel it whole.
    // The message names the invoice, or says its number is still to come.
    if (renseigne(*facture, "remise_le")) {
      return refus("facture_remise",
                   "La facture " + numeroDe(*facture) +
                       " est remise au marketeur : ses bons de livraison ne se retirent plus. Annulez-la plutôt, "
                       "avec son motif.",
                   "retiree_le");
    }
    if (aUnReglement(a, factureId)) return refus("facture_reglee", FACTURE_REGLEE_SANS_RETRAIT, "retiree_le");
    const auto lignes = a.lecteur.lignes("lignes_facture_transport", "facture_id", factureId);
    // An invoice must keep at least one live note. With three lines of which two are already
    // withdrawn, the third is refused and the user is told to cancel the invoice.
    const bool autreBon = std::any_of(lignes.begin(), lignes.end(), [&](const socle::Ligne& l) {
      return valeurDe(l, "id") != valeurDe(a.apres, "id") && !renseigne(l, "retiree_le");
    });
    if (!autreBon) return refus("dernier_bon", DERNIER_BON, "retiree_le");
    return socle::sansAlerte;
  }
  if (renseigne(a.apres, "retiree_le")) return refus("ligne_figee", LIGNE_RETIREE_A_LA_CREATION, "retiree_le");
  const auto facture = a.lecteur.ligne("factures_transport", texteRogne(a.apres, "facture_id"));
  if (!facture) return refus("facture_introuvable", FACTURE_INTROUVABLE, "facture_id");
  if (renseigne(*facture, "annule_le")) return refus("facture_annulee", FACTURE_ANNULEE_SANS_BON, "facture_id");
  if (aUnReglement(a, factureId)) return refus("facture_reglee", FACTURE_REGLEE_SANS_AJOUT, "facture_id");
  const auto voyage = a.lecteur.ligne("voyages", texteRogne(a.apres, "voyage_id"));
  if (!voyage) return refus("bon_introuvable", BON_INTROUVABLE, "voyage_id");
  const std::string numero = texteRogne(*voyage, "numero_bon");
  // The trip and the invoice must name the same client, or a note would be billed to someone it
  // was not carried for.
  if (texteRogne(*voyage, "marketeur_client_id") != texteRogne(*facture, "marketeur_client_id")) {
    return refus("bon_etranger", "Le bon de livraison " + numero + " n'est pas un bon de livraison de ce marketeur.",
                 "voyage_id");
  }
  if (renseigne(*voyage, "annule_le")) {
    return refus("bon_annule", "Le bon de livraison " + numero + " est annulé.", "voyage_id");
  }
  // Either an unloading date or a count of unloaded litres proves the delivery. A count of 0 is
  // enough, because what is tested is that a number is there.
  const bool livre = renseigne(*voyage, "depote_le") || socle::entierSur(valeurDe(*voyage, "depote_litres"));
  if (!livre || !oui(*voyage, "bon_signe")) {
    return refus("bon_non_livre", "Le bon de livraison " + numero + " se facture une fois livré et signé.", "voyage_id");
  }
  // Looks for the same trip on another live invoice, so that it is not billed twice.
  for (const socle::Ligne& autre : a.lecteur.lignes("lignes_facture_transport", "voyage_id", valeurDe(a.apres, "voyage_id"))) {
    // Withdrawn lines are passed over, which lets a note taken off one invoice go onto another.
    if (valeurDe(autre, "id") == valeurDe(a.apres, "id") || renseigne(autre, "retiree_le")) continue;
    const auto sienne = a.lecteur.ligne("factures_transport", texteRogne(autre, "facture_id"));
    // Lines of a cancelled invoice are not withdrawn one by one, so the invoice itself has to be
    // read. Its notes become free to bill again.
    if (!sienne || renseigne(*sienne, "annule_le")) continue;
    return refus("bon_deja_facture",
                 "Le bon de livraison " + numero + " est déjà sur la facture " + numeroDe(*sienne) + ".", "voyage_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::transport
