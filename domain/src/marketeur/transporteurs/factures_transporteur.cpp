/*
 * Decides whether a write to a carrier invoice or to one of its lines is accepted, answering with
 * the first refusal met or with `sansAlerte`. The row as it would stand after the write is tested,
 * the row before it tells a creation from a change, and the reader looks up the related rows.
 * Since the first refusal wins, the order of the tests sets which message the user sees, and later
 * tests lean on what earlier ones have established. An invoice is created bare, then checked or
 * disputed by later writes; a line can only be created.
 */
#include "marketeur/transporteurs/factures_transporteur.h"

#include <algorithm>
#include <array>
#include <string>

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view FACTURE_TRANSPORTEUR_ABSENT = "Le transporteur de cette facture n'est pas arrivé au serveur.";
constexpr std::string_view NUMERO_MANQUANT = "Donnez le numéro de sa facture.";
constexpr std::string_view RECEPTION_AVANT = "Une facture ne se reçoit pas avant sa date.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant qu'il annonce s'écrit en francs, plus grand que zéro.";
constexpr std::string_view NUMERO_DEJA_PRIS = "Cette facture est déjà saisie.";
constexpr std::string_view OUVREZ_LA = "Ouvrez-la dans la liste des factures des transporteurs.";
constexpr std::string_view FACTURE_NEUVE = "Une facture se saisit d'abord, puis se contrôle, puis se paie.";
constexpr std::string_view FACTURE_FIGEE = "Une facture saisie ne se réécrit pas : seuls son contrôle et son désaccord se notent.";
constexpr std::string_view CONTROLE_FIGE = "Cette facture est déjà contrôlée.";
constexpr std::string_view DESACCORD_APRES_CONTROLE = "Cette facture est déjà contrôlée : son désaccord se note avant le contrôle.";
constexpr std::string_view DESACCORD_APRES_PAIEMENT = "Cette facture a reçu un paiement : son désaccord ne se note plus.";
constexpr std::string_view MOTIF_MANQUANT = "Dites ce qui ne va pas dans sa facture.";
constexpr std::string_view FACTURE_EN_DESACCORD = "Cette facture est en désaccord : notez la facture corrigée, puis contrôlez-la.";
constexpr std::string_view FACTURE_SANS_BON = "Cette facture ne porte aucun bon de livraison.";
constexpr std::string_view LIGNE_FIGEE = "Une ligne de facture ne se réécrit pas.";
constexpr std::string_view FACTURE_ABSENTE = "La facture de cette ligne n'est pas arrivée au serveur.";
constexpr std::string_view FACTURE_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord, puis cette ligne.";
constexpr std::string_view FACTURE_CONTROLEE = "Cette facture est déjà contrôlée : on n'y ajoute plus de bon de livraison.";
constexpr std::string_view BON_ABSENT = "Le bon de livraison de cette ligne n'est pas arrivé au serveur.";
constexpr std::string_view BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture.";
constexpr std::string_view AUTRE_TRANSPORTEUR = "Ce bon de livraison n'a pas été livré par le transporteur de cette facture.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : on ne le facture pas.";
constexpr std::string_view BON_PAS_LIVRE = "Seul un bon de livraison livré et signé peut être facturé.";
constexpr std::string_view LITRES_INVALIDES = "Les litres facturés se comptent en nombre entier, plus grand que zéro.";
constexpr std::string_view BON_DEJA_FACTURE = "Ce bon de livraison est déjà sur la facture {numéro} : un bon de livraison ne figure que sur une facture.";
// Fills {numéro} in the message above when the other invoice cannot be read, giving "sur la
// facture d'un transporteur".
constexpr std::string_view D_UN_TRANSPORTEUR = "d'un transporteur";
constexpr std::string_view FACTURE_TRANSPORTEUR_REFUSE = "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette facture.";

// What is typed from the paper; the correction of a disagreement may rewrite the first four.
constexpr std::array<std::string_view, 7> COLONNES_FIGEES = {"numero",          "datee_du", "recue_le",
                                                             "montant_annonce", "transporteur_id",
                                                             "cle_tva",         "cree_le"};
// The carrier, `cle_tva` and `cree_le` are absent, so they stay frozen even during a correction.
constexpr std::array<std::string_view, 4> COLONNES_CORRIGEES = {"numero", "datee_du", "recue_le", "montant_annonce"};

// Four digits, a dash, two digits, a dash, two digits.
bool aLaFormeDUnJour(const Json& valeur) {
  if (!valeur.is_string()) return false;
  const std::string& texte = valeur.get_ref<const std::string&>();
  // The length is tested first, which makes positions 4 and 7 valid to read.
  if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-') return false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (i != 4 && i != 7 && (texte[i] < '0' || texte[i] > '9')) return false;
  }
  return true;
}

template <std::size_t N>
bool parmi(const std::array<std::string_view, N>& colonnes, std::string_view colonne) {
  return std::find(colonnes.begin(), colonnes.end(), colonne) != colonnes.end();
}

// The search covers one carrier's invoices, so two carriers may use the same number. Both sides go
// through `rogne` before they are compared, and the row's own id is left out so that an update
// does not collide with itself.
bool autreFactureAuMemeNumero(const ArgumentsRegle& a) {
  const std::string numero = rogne(valeurDe(a.apres, "numero"));
  for (const socle::Ligne& autre : a.lecteur.lignes("factures_transporteur", "transporteur_id",
                                                    valeurDe(a.apres, "transporteur_id"))) {
    if (valeurDe(autre, "id") != valeurDe(a.apres, "id") && rogne(valeurDe(autre, "numero")) == numero) return true;
  }
  return false;
}

// A cancelled payment does not count: once its payments are all cancelled, an invoice can be
// disputed again.
bool aUnPaiement(const ArgumentsRegle& a) {
  const auto paiements = a.lecteur.lignes("paiements_factures", "facture_transporteur_id", valeurDe(a.apres, "id"));
  return std::any_of(paiements.begin(), paiements.end(), [](const socle::Ligne& p) { return !renseigne(p, "annule_le"); });
}

// A line alone is not enough; the note it names must also be found by the reader.
bool porteUnBon(const ArgumentsRegle& a) {
  const auto lignes = a.lecteur.lignes("lignes_facture_transporteur", "facture_id", valeurDe(a.apres, "id"));
  return std::any_of(lignes.begin(), lignes.end(), [&](const socle::Ligne& l) {
    return a.lecteur.ligne("bons_livraison", texteDe(l, "bon_livraison_id")).has_value();
  });
}

// What may change once the invoice is typed: the check, the disagreement, and its correction.
std::optional<ReponseRegle> refusDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  // A correction is a write that itself clears a disagreement noted earlier. Sending a null
  // `desaccord_le` with a new `montant_annonce` passes; sending the new amount alone, while the
  // disagreement stands, is refused as `facture_figee`.
  const bool correction = renseigne(*a.avant, "desaccord_le") && !renseigne(a.apres, "desaccord_le") &&
                          std::find(changees.begin(), changees.end(), "desaccord_le") != changees.end();
  for (const std::string& colonne : changees) {
    // A frozen column is let through only when this write is a correction and the column is one of
    // the four it may rewrite. One forbidden column refuses the whole write.
    if (parmi(COLONNES_FIGEES, colonne) && !(correction && parmi(COLONNES_CORRIGEES, colonne))) {
      return refus("facture_figee", FACTURE_FIGEE, colonne);
    }
  }
  // Once set, the check can be neither moved nor cleared.
  if (change(a, "controlee_le") && renseigne(*a.avant, "controlee_le")) return refus("controle_fige", CONTROLE_FIGE);
  // Applies when a disagreement is set or its date changed; clearing one skips these tests. A
  // write setting both the check and the disagreement stops here, with `desaccord_apres_controle`.
  if (change(a, "desaccord_le") && renseigne(a.apres, "desaccord_le")) {
    if (renseigne(a.apres, "controlee_le")) return refus("desaccord_apres_controle", DESACCORD_APRES_CONTROLE);
    if (aUnPaiement(a)) return refus("desaccord_apres_paiement", DESACCORD_APRES_PAIEMENT);
    if (estVide(valeurDe(a.apres, "desaccord_motif"))) return refus("motif_manquant", MOTIF_MANQUANT, "desaccord_motif");
  }
  if (change(a, "controlee_le") && renseigne(a.apres, "controlee_le")) {
    // Tests the row after the write, so a single write may clear the disagreement and check the
    // invoice.
    if (renseigne(a.apres, "desaccord_le")) return refus("facture_en_desaccord", FACTURE_EN_DESACCORD);
    if (!porteUnBon(a)) return refus("facture_sans_bon", FACTURE_SANS_BON);
  }
  return std::nullopt;
}

}  // namespace

ReponseRegle regleFactureTransporteur(const ArgumentsRegle& a) {
  // Comes first because the search for a duplicate number further down goes by this carrier.
  if (!a.lecteur.ligne("transporteurs", texteDe(a.apres, "transporteur_id"))) {
    return refus("reference_absente", FACTURE_TRANSPORTEUR_ABSENT, "transporteur_id", FACTURE_TRANSPORTEUR_REFUSE);
  }
  if (estVide(valeurDe(a.apres, "numero"))) return refus("numero_manquant", NUMERO_MANQUANT, "numero");
  // Both days must have the fixed year-month-day shape before the next test, which compares them
  // as text and would mean nothing on another shape.
  for (const std::string_view colonne : {"datee_du", "recue_le"}) {
    if (!aLaFormeDUnJour(valeurDe(a.apres, colonne))) return refus("date_invalide", socle::DATE_ILLISIBLE, colonne);
  }
  // Receiving the invoice on its own date is accepted: only an earlier day, such as 2024-03-09 for
  // an invoice dated 2024-03-10, is refused.
  if (texteDe(a.apres, "recue_le") < texteDe(a.apres, "datee_du")) {
    return refus("reception_avant_la_facture", RECEPTION_AVANT, "recue_le");
  }
  if (!estEntierPositif(valeurDe(a.apres, "montant_annonce"))) {
    return refus("montant_invalide", MONTANT_INVALIDE, "montant_annonce");
  }
  // Runs on changes as well as creations, so a correction cannot take the number of another
  // invoice from the same carrier.
  if (autreFactureAuMemeNumero(a)) return refus("numero_deja_pris", NUMERO_DEJA_PRIS, "numero", OUVREZ_LA);
  // A creation ends inside this block: `refusDuChangement` dereferences the previous row and must
  // not be reached without one.
  if (!a.avant) {
    if (renseigne(a.apres, "controlee_le") || renseigne(a.apres, "desaccord_le")) {
      return refus("facture_neuve", FACTURE_NEUVE);
    }
    return socle::sansAlerte;
  }
  if (auto r = refusDuChangement(a)) return std::move(*r);
  return socle::sansAlerte;
}

ReponseRegle regleLigneFactureTransporteur(const ArgumentsRegle& a) {
  // Any change to an existing line is refused, whatever the column, so the tests below deal with
  // creations only.
  if (a.avant) return refus("ligne_figee", LIGNE_FIGEE);
  const auto facture = a.lecteur.ligne("factures_transporteur", texteDe(a.apres, "facture_id"));
  if (!facture) return refus("reference_absente", FACTURE_ABSENTE, "facture_id", FACTURE_REFUSEE);
  // Closes the invoice to new notes once checked, so that its net does not grow after the check. A
  // disputed invoice that is not checked still accepts lines.
  if (renseigne(*facture, "controlee_le")) return refus("facture_controlee", FACTURE_CONTROLEE);
  const auto bon = a.lecteur.ligne("bons_livraison", texteDe(a.apres, "bon_livraison_id"));
  if (!bon) return refus("reference_absente", BON_ABSENT, "bon_livraison_id", BON_REFUSE);
  // Both rows are known to exist by now, so the two carriers can be compared directly.
  if (texteDe(*bon, "transporteur_id") != texteDe(*facture, "transporteur_id")) {
    return refus("autre_transporteur", AUTRE_TRANSPORTEUR, "bon_livraison_id");
  }
  // Tested before the delivery, so a cancelled note gets its own message even when it was never
  // signed.
  if (renseigne(*bon, "annule_le")) return refus("bon_annule", BON_ANNULE, "bon_livraison_id");
  if (!renseigne(*bon, "livre_signe_le")) return refus("bon_pas_livre", BON_PAS_LIVRE, "bon_livraison_id");
  // The litres are not compared with the note's quantity here: a gap is accepted as typed, and
  // `controleDeLaLigne` later shows it as `ecart_de_litres`.
  if (!estEntierPositif(valeurDe(a.apres, "litres_factures"))) {
    return refus("litres_invalides", LITRES_INVALIDES, "litres_factures");
  }
  // Any other line naming this note causes a refusal, whether it sits on this invoice or another
  // and whatever that invoice's state. The loop therefore ends at the first line with a different
  // id.
  for (const socle::Ligne& autre : a.lecteur.lignes("lignes_facture_transporteur", "bon_livraison_id",
                                                    valeurDe(a.apres, "bon_livraison_id"))) {
    if (valeurDe(autre, "id") == valeurDe(a.apres, "id")) continue;
    const auto sienne = a.lecteur.ligne("factures_transporteur", texteDe(autre, "facture_id"));
    const std::string numero = sienne ? std::string(texteDe(*sienne, "numero")) : std::string(D_UN_TRANSPORTEUR);
    return refus("bon_deja_facture", remplacer(BON_DEJA_FACTURE, "{numéro}", numero), "bon_livraison_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
