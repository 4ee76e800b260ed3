// The rules of `factures_clients` and `lignes_facture_client`: an invoice is created unnumbered, never
// changed afterwards, and cancelled with its reason while no settlement pays it; its lines are written
// once, with printed notes of its client that are on no other current invoice.
#include <algorithm>
#include <optional>

#include "marketeur/argent/factures_clients.h"
#include "socle/lire_ligne.h"
#include "marketeur/reglages/reglages_marketeur.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/calendrier.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/instants.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;

// The refusals for the invoice itself. Texts ending in `_A_FAIRE` accompany a refusal about a
// missing row and say what to correct first.
constexpr std::string_view FACTURE_ANNULEE = "Cette facture est annulée : elle ne se modifie plus.";
constexpr std::string_view NUMERO_FIGE = "Le numéro d'une facture ne change pas.";
constexpr std::string_view FACTURE_FIGEE =
    "Une facture ne se modifie pas : annulez-la, avec son motif, puis refaites-la.";
constexpr std::string_view ANNULATION_SEULE = "Annuler une facture n'en change rien d'autre.";
constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view MOTIF_MANQUANT = "Dites pourquoi la facture est annulée.";
constexpr std::string_view FACTURE_REGLEE =
    "Cette facture a reçu un règlement : annulez d'abord le règlement, puis la facture.";
constexpr std::string_view NUMERO_DU_SERVEUR = "Le numéro d'une facture est donné par le serveur.";
constexpr std::string_view METTEZ_A_JOUR = "Mettez l'application à jour, puis renvoyez.";
constexpr std::string_view ANNULATION_A_LA_CREATION =
    "Une facture ne se crée pas annulée : elle s'annule après coup.";
constexpr std::string_view CLIENT_ABSENT = "Le client de cette facture n'est pas arrivé au serveur.";
constexpr std::string_view CLIENT_ABSENT_A_FAIRE =
    "Sa fiche a été refusée elle aussi : corrigez-la d'abord, puis cette facture.";
constexpr std::string_view NOM_MANQUANT = "La facture porte le nom de son client.";
constexpr std::string_view ANNEE_FAUSSE = "L'année d'une facture est celle de sa date.";

constexpr std::string_view LIGNE_FIGEE = "Une ligne de facture ne se réécrit pas.";
constexpr std::string_view FACTURE_ABSENTE = "La facture de cette ligne n'est pas arrivée au serveur.";
constexpr std::string_view FACTURE_ABSENTE_A_FAIRE =
    "Elle a été refusée elle aussi : corrigez-la d'abord, puis cette ligne.";
constexpr std::string_view FACTURE_ANNULEE_SANS_BON =
    "Cette facture est annulée : elle ne reçoit plus de bon de livraison.";
constexpr std::string_view FACTURE_REGLEE_SANS_BON =
    "Cette facture a reçu un règlement : on n'y ajoute plus de bon de livraison.";
constexpr std::string_view BON_ABSENT = "Le bon de livraison de cette ligne n'est pas arrivé au serveur.";
constexpr std::string_view BON_ABSENT_A_FAIRE =
    "Il a été refusé lui aussi : corrigez-le d'abord, puis cette facture.";
constexpr std::string_view AUTRE_CLIENT = "Ce bon de livraison n'est pas celui du client de cette facture.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : il ne se facture pas.";
constexpr std::string_view BON_PAS_IMPRIME = "Un bon de livraison se facture une fois imprimé.";
constexpr std::string_view BON_DEJA_FACTURE =
    "Ce bon de livraison est déjà sur la facture {facture} : un bon de livraison ne figure que sur une facture.";
// Takes the place of `{facture}` in `BON_DEJA_FACTURE`, so it must read on after "la facture".
constexpr std::string_view DONT_LE_NUMERO_EST_A_VENIR = "dont le numéro est à venir";

// The columns a cancellation writes.
constexpr std::string_view COLONNES_DE_L_ANNULATION[] = {"annule_le", "annule_motif", "annule_par"};

// A day, or an instant that reads as one.
bool dateLisible(const Json& valeur) {
  // The type comes first: a null or a number answers false before the string is read.
  if (!valeur.is_string()) return false;
  const std::string& texte = valeur.get_ref<const std::string&>();
  return socle::lireJour(texte).has_value() || socle::lireInstant(texte).has_value();
}

// Looks for a settlement still in force whose `facture_id` names this invoice. Cancelled
// settlements do not count, which is why cancelling them opens the way to cancelling the invoice.
bool estReglee(const socle::Lecteur& lecteur, std::string_view factureId) {
  const auto reglements = lecteur.lignes("reglements_clients", "facture_id", std::string(factureId));
  return std::any_of(reglements.begin(), reglements.end(), [](const Json& r) { return socle::estEnCours(r); });
}

// Lets through two things: a write that changes nothing, and a cancellation complete with its date
// and reason. Changes are measured against the stored row, so sending the same values again is
// accepted, even on a cancelled invoice.
ReponseRegle changementDeFacture(const ArgumentsRegle& a) {
  const std::vector<std::string> changees = socle::colonnesChangees(a.avant, a.ecriture.donnees);
  if (!socle::estEnCours(*a.avant)) return changees.empty() ? socle::sansAlerte : refus("facture_annulee", FACTURE_ANNULEE);
  if (changees.empty()) return socle::sansAlerte;
  const auto change = [&](std::string_view colonne) {
    return std::find(changees.begin(), changees.end(), colonne) != changees.end();
  };
  // Tested before the general refusals so that a changed number gets its own message, even when it
  // comes along with a cancellation.
  if (change("numero")) return refus("numero_fige", NUMERO_FIGE);
  // From here on the write must be a cancellation: changing `annule_motif` alone is refused, since
  // `annule_le` did not change.
  if (!change("annule_le")) return refus("facture_figee", FACTURE_FIGEE);
  for (const std::string& colonne : changees) {
    const bool deLAnnulation = std::find(std::begin(COLONNES_DE_L_ANNULATION), std::end(COLONNES_DE_L_ANNULATION),
                                         colonne) != std::end(COLONNES_DE_L_ANNULATION);
    // One column outside the three is enough to refuse the whole write, and the refusal names it:
    // a cancellation that also changes `client_nom` fails on `client_nom`.
    if (!deLAnnulation) return refus("annulation_seule", ANNULATION_SEULE, colonne);
  }
  // Read from the row as it will stand after the write, since a partial write may not carry the
  // whole row.
  if (!dateLisible(socle::valeurDe(a.apres, "annule_le"))) {
    return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  }
  const Json& motif = socle::valeurDe(a.apres, "annule_motif");
  // A reason made of blanks is trimmed to nothing and counts as missing.
  if (!motif.is_string() || socle::unicode::rogner(motif.get_ref<const std::string&>()).empty()) {
    return refus("motif_manquant", MOTIF_MANQUANT, "annule_motif");
  }
  // Comes last, so the settlements are looked up only for a cancellation that is otherwise
  // complete.
  if (estReglee(a.lecteur, a.ecriture.id)) return refus("facture_reglee", FACTURE_REGLEE);
  return socle::sansAlerte;
}

ReponseRegle creationDeFacture(const ArgumentsRegle& a) {
  // Looks at what was sent: an absent number and an explicit null both pass, any other value is
  // refused.
  if (!socle::valeurDe(a.ecriture.donnees, "numero").is_null()) {
    return refus("numero_du_serveur", NUMERO_DU_SERVEUR, std::nullopt, METTEZ_A_JOUR);
  }
  if (renseigne(a.apres, "annule_le")) return refus("annulation_a_la_creation", ANNULATION_A_LA_CREATION, "annule_le");
  // The client must already be readable, so its own creation has to come before the invoice's.
  if (!a.lecteur.ligne("clients", texteDe(a.apres, "client_id"))) {
    return refus("reference_absente", CLIENT_ABSENT, "client_id", CLIENT_ABSENT_A_FAIRE);
  }
  if (socle::unicode::rogner(texteDe(a.apres, "client_nom")).empty()) {
    return refus("nom_manquant", NOM_MANQUANT, "client_nom");
  }
  const std::string_view datee = texteDe(a.apres, "datee_du");
  // Must precede the year check, which dereferences the number read from the first four characters
  // without testing it.
  if (!estEcritCommeUnJour(datee)) return refus("date_invalide", socle::DATE_ILLISIBLE, "datee_du");
  // A missing `annee` is refused like a wrong one, since null differs from any year. A date
  // starting with 2031 needs `annee` 2031; 2030 is refused.
  if (entierOuNulDe(a.apres, "annee") != *socle::lireNombre(datee, 0, 4)) {
    return refus("annee_fausse", ANNEE_FAUSSE, "annee");
  }
  return socle::sansAlerte;
}

}  // namespace

// An invoice is created without a number, so a message may have to speak of one that has none yet;
// it then gets a phrase in place of the formatted number.
std::string numeroDeFactureDansUnMessage(const socle::Lecteur& lecteur, const Json& facture,
                                         std::string_view abonneId) {
  const auto numero = entierOuNulDe(facture, "numero");
  if (!numero) return std::string(DONT_LE_NUMERO_EST_A_VENIR);
  return formaterNumeroFacture(prefixeDesBons(lecteur, abonneId), entierOuNulDe(facture, "annee"), numero);
}

// A stored row in `avant` means a change; without one, the write is a creation.
ReponseRegle regleFactureClient(const ArgumentsRegle& a) {
  return a.avant ? changementDeFacture(a) : creationDeFacture(a);
}

// A line is checked in a fixed order: its invoice, its note, the match between the two, then the
// other lines holding that note. The later checks read the rows found by the earlier ones.
ReponseRegle regleLigneFactureClient(const ArgumentsRegle& a) {
  if (a.avant) {
    // Sending a line again with the same values is accepted; any changed column is refused.
    return socle::colonnesChangees(a.avant, a.ecriture.donnees).empty() ? socle::sansAlerte
                                                                         : refus("ligne_figee", LIGNE_FIGEE);
  }
  const std::string_view factureId = texteDe(a.apres, "facture_id");
  const auto facture = a.lecteur.ligne("factures_clients", factureId);
  if (!facture) return refus("reference_absente", FACTURE_ABSENTE, "facture_id", FACTURE_ABSENTE_A_FAIRE);
  if (!socle::estEnCours(*facture)) return refus("facture_annulee", FACTURE_ANNULEE_SANS_BON);
  // The same test that blocks a cancellation also closes the invoice to further notes once a
  // settlement in force names it.
  if (estReglee(a.lecteur, factureId)) return refus("facture_reglee", FACTURE_REGLEE_SANS_BON);
  const std::string_view bonId = texteDe(a.apres, "bon_livraison_id");
  const auto bon = a.lecteur.ligne("bons_livraison", bonId);
  if (!bon) return refus("reference_absente", BON_ABSENT, "bon_livraison_id", BON_ABSENT_A_FAIRE);
  if (texteDe(*bon, "client_id") != texteDe(*facture, "client_id")) {
    return refus("autre_client", AUTRE_CLIENT, "bon_livraison_id");
  }
  if (!socle::estEnCours(*bon)) return refus("bon_annule", BON_ANNULE, "bon_livraison_id");
  if (!renseigne(*bon, "imprime_le")) return refus("bon_pas_imprime", BON_PAS_IMPRIME, "bon_livraison_id");
  for (const Json& autre : a.lecteur.lignes("lignes_facture_client", "bon_livraison_id", std::string(bonId))) {
    // Skips the line being written, so that it cannot conflict with itself.
    if (texteDe(autre, "id") == a.ecriture.id) continue;
    const auto autreFacture = a.lecteur.ligne("factures_clients", texteDe(autre, "facture_id"));
    // A cancelled invoice releases its notes. A note on cancelled invoice A can go on invoice B;
    // while B stands, putting it on C is refused with a message naming B.
    if (!autreFacture || !socle::estEnCours(*autreFacture)) continue;
    std::string message(BON_DEJA_FACTURE);
    // 9 is the length of `{facture}`. The placeholder must stay in `BON_DEJA_FACTURE`: if `find`
    // fails, `replace` throws instead of giving a refusal.
    message.replace(message.find("{facture}"), 9, numeroDeFactureDansUnMessage(a.lecteur, *autreFacture, a.contexte.abonneId));
    return refus("bon_deja_facture", message, "bon_livraison_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
