/*
 * Decides whether a charge row may be created or changed, and answers with either no alert or a
 * single refusal. A change first goes through regleDuChangement, which settles cancelled rows,
 * cancellations and a lone change of chaque_mois; any other change joins the checks made on a
 * creation. Those run problemesDeLaCharge on the row as it will be, then compare its targets with
 * its attachment and look up the referenced rows through the reader. problemesDeLaCharge returns
 * the whole list, of which the rule reports only the first entry.
 */
#include "marketeur/argent/regle_charge.h"

#include <algorithm>

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/mois.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view COMMISSION_DES_BONS =
    "Les commissions viennent des bons de livraison : elles ne se saisissent plus en charge.";
constexpr std::string_view FACTURE_DES_FACTURES_RECUES =
    "Une facture reçue compte d'elle-même dans le résultat : elle se saisit dans les factures reçues.";
constexpr std::string_view GENRE_INVALIDE = "Choisissez un salaire ou des frais.";
constexpr std::string_view LIBELLE_MANQUANT = "Écrivez ce que vous avez payé.";
constexpr std::string_view MONTANT_INVALIDE = "Le montant s'écrit en francs, plus grand que zéro.";
constexpr std::string_view RATTACHEMENT_INVALIDE = "Choisissez une livraison, un mois ou un sommier.";
constexpr std::string_view RATTACHEMENT_IMPOSSIBLE = "Un salaire se rattache à un mois.";
constexpr std::string_view BON_MANQUANT = "Choisissez la livraison.";
constexpr std::string_view MOIS_INVALIDE = "Choisissez le mois.";
constexpr std::string_view SOMMIER_MANQUANT = "Choisissez le sommier.";

constexpr std::string_view ANNULATION_INVALIDE = "La date d'annulation n'est pas valide.";
constexpr std::string_view A_LA_CREATION = "Une charge ne se crée pas annulée : elle s'annule après coup.";
constexpr std::string_view ANNULEE = "Cette charge est annulée : elle ne se modifie plus.";
constexpr std::string_view ANNULATION_SEULE = "Annuler une charge n'en change rien d'autre.";
constexpr std::string_view MOTIF_MANQUANT = "Dites pourquoi la charge est annulée.";
constexpr std::string_view AUTRE_QUE_LA_LIVRAISON = "Cette charge est rattachée à un autre objet que la livraison.";
constexpr std::string_view AUTRE_QUE_LE_SOMMIER = "Cette charge est rattachée à un autre objet que le sommier.";
constexpr std::string_view BON_ABSENT = "Le bon de livraison de cette charge n'est pas arrivé au serveur.";
// Sent along with BON_ABSENT as the last argument of the refusal, so the two sentences must read
// well together. SOMMIER_REFUSE does the same for SOMMIER_ABSENT.
constexpr std::string_view BON_REFUSE = "Il a été refusé lui aussi : corrigez-le d'abord, puis cette charge.";
constexpr std::string_view BON_ANNULE = "Ce bon de livraison est annulé : il ne reçoit plus de charge.";
constexpr std::string_view SOMMIER_ABSENT = "Le sommier de cette charge n'est pas arrivé au serveur.";
constexpr std::string_view SOMMIER_REFUSE =
    "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette charge.";
constexpr std::string_view CREE_LE_FIGE = "La date de création d'une charge ne change pas.";

// The first problem of the attachment, if any.
std::optional<socle::Refus> problemeDuRattachement(const Json& c) {
  const std::string_view rattachement = texteDe(c, "rattachement");
  // Costs accept every attachment, so their list serves as the list of known values. This
  // separates an unknown attachment from a known one that the row's kind does not allow.
  const auto possibles = rattachementsPossibles("frais");
  if (!valeurDe(c, "rattachement").is_string() ||
      std::find(possibles.begin(), possibles.end(), rattachement) == possibles.end()) {
    return probleme("rattachement_invalide", RATTACHEMENT_INVALIDE, "rattachement");
  }
  // An empty list means the kind itself is not accepted, which problemesDeLaCharge already
  // reports, so no second complaint is made about the attachment. A salary on a delivery stops
  // here; a cost on a delivery goes on to the target checks.
  const auto permis = rattachementsPossibles(texteDe(c, "genre"));
  if (!permis.empty() && std::find(permis.begin(), permis.end(), rattachement) == permis.end()) {
    return probleme("rattachement_impossible", RATTACHEMENT_IMPOSSIBLE, "rattachement");
  }
  // Each attachment requires its own target. Whether another target is filled as well is checked
  // later, in regleCharge.
  if (rattachement == "livraison" && !renseigne(c, "bon_livraison_id")) {
    return probleme("bon_manquant", BON_MANQUANT, "bon_livraison_id");
  }
  if (rattachement == "mois" && !estUnMois(valeurDe(c, "mois"))) return probleme("mois_invalide", MOIS_INVALIDE, "mois");
  if (rattachement == "sommier" && !renseigne(c, "sommier_id")) {
    return probleme("sommier_manquant", SOMMIER_MANQUANT, "sommier_id");
  }
  return std::nullopt;
}

// Cancelled, a cancellation, or the monthly offer switched: the answer of a change, or nothing when
// the row as it will be must still be checked.
std::optional<ReponseRegle> regleDuChangement(const ArgumentsRegle& a) {
  const auto changees = socle::colonnesChangees(*a.avant, a.ecriture.donnees);
  // Cancellation is final, but writing the same values again is accepted, so a repeated write of a
  // cancelled charge is not refused.
  if (renseigne(*a.avant, "annule_le")) {
    return changees.empty() ? socle::sansAlerte : refus("charge_annulee", ANNULEE);
  }
  if (changees.empty()) return socle::sansAlerte;
  // A cancellation is answered in this block without running the other checks, so a charge that
  // would no longer pass them, for instance because its delivery note was cancelled since, can
  // still be cancelled.
  if (std::find(changees.begin(), changees.end(), "annule_le") != changees.end()) {
    if (const auto colonne = changeeHorsDeLAnnulation(changees)) {
      return refus("annulation_seule", ANNULATION_SEULE, *colonne);
    }
    if (estVide(valeurDe(a.apres, "annule_motif"))) return refus("motif_manquant", MOTIF_MANQUANT, "annule_motif");
    return socle::sansAlerte;
  }
  // The list must hold this column and nothing else. If chaque_mois and montant change together,
  // the row goes through the full checks.
  if (changees == std::vector<std::string>{"chaque_mois"}) return socle::sansAlerte;
  // A typed charge is meant to change only its monthly offer, or be cancelled; yet the rule refuses no
  // more than its checks: another change (its label, its amount) that passes them below is accepted.
  return std::nullopt;
}

}  // namespace

// The views returned point to literals and to a constant array, so they stay valid after the call.
// Callers read an empty result as a kind that cannot be typed.
std::vector<std::string_view> rattachementsPossibles(std::string_view genre) {
  if (genre == "salaire") return {"mois"};
  if (genre == "frais") return {std::begin(RATTACHEMENTS_CHARGE), std::end(RATTACHEMENTS_CHARGE)};
  return {};
}

// Collects every problem instead of stopping at the first, with at most one for the kind and one
// for the attachment. The order matters: regleCharge refuses with the first entry, so moving a
// check changes which message is given.
std::vector<socle::Refus> problemesDeLaCharge(const Json& c) {
  std::vector<socle::Refus> problemes;
  const std::string_view genre = texteDe(c, "genre");
  // These two kinds also have no possible attachment. They are tested before the general case so
  // that each gets the sentence saying where such an amount is entered, not the one about an
  // invalid kind.
  if (genre == "commission") {
    problemes.push_back(probleme("commission_des_bons", COMMISSION_DES_BONS, "genre"));
  } else if (genre == "facture") {
    problemes.push_back(probleme("facture_des_factures_recues", FACTURE_DES_FACTURES_RECUES, "genre"));
  } else if (rattachementsPossibles(genre).empty()) {
    problemes.push_back(probleme("genre_invalide", GENRE_INVALIDE, "genre"));
  }
  if (estVide(valeurDe(c, "libelle"))) problemes.push_back(probleme("libelle_manquant", LIBELLE_MANQUANT, "libelle"));
  if (!estEntierPositif(valeurDe(c, "montant"))) problemes.push_back(probleme("montant_invalide", MONTANT_INVALIDE, "montant"));
  // This reports a missing or unsuitable target too, under the column concerned, so the field
  // named may be mois or sommier_id as well as rattachement.
  if (auto p = problemeDuRattachement(c)) problemes.push_back(std::move(*p));
  if (!estUnTexteEcritCommeUnJour(valeurDe(c, "date_charge"))) {
    problemes.push_back(probleme("date_invalide", socle::DATE_ILLISIBLE, "date_charge"));
  }
  return problemes;
}

std::optional<std::string> jourSelonLeRattachement(std::string_view rattachement, const std::optional<std::string>& mois,
                                                   const std::optional<std::string>& jour, std::string_view aujourdhui) {
  if (rattachement == "mois") {
    if (!mois || !estUnMois(Json(*mois))) return std::nullopt;
    // With today at 2024-03-18, the month 2024-03 gives 2024-03-18 and the month 2024-02 gives
    // 2024-02-01. Taking ten characters drops a time that follows the day.
    return *mois == socle::moisDuJour(aujourdhui) ? std::string(aujourdhui.substr(0, 10)) : *mois + "-01";
  }
  // The day is passed on as received, possibly none; its form is checked by problemesDeLaCharge,
  // not here.
  if (rattachement == "livraison" || rattachement == "sommier") return jour;
  return std::nullopt;
}

ReponseRegle regleCharge(const ArgumentsRegle& a) {
  const Json& r = a.apres;
  // Tested before the split between creation and change, because regleDuChangement accepts a
  // cancellation without looking at the form of its date.
  if (renseigne(r, "annule_le") && !estUnInstant(valeurDe(r, "annule_le"))) {
    return refus("annulation_invalide", ANNULATION_INVALIDE, "annule_le");
  }
  if (!a.avant && renseigne(r, "annule_le")) return refus("annulation_a_la_creation", A_LA_CREATION, "annule_le");
  if (a.avant) {
    // No answer means the change is not settled yet, and the row must pass every check below as a
    // new one would.
    if (auto reponse = regleDuChangement(a)) return std::move(*reponse);
  }
  if (auto problemes = problemesDeLaCharge(r); !problemes.empty()) {
    return socle::refusDeLaRegle(std::move(problemes.front()));
  }
  const std::string_view rattachement = texteDe(r, "rattachement");
  // The attachment is known to be valid here and its own target to be filled. A charge on a
  // delivery that also carries a sommier_id passes this test and is refused by the next one.
  if (rattachement != "livraison" && renseigne(r, "bon_livraison_id")) {
    return refus("cible_en_trop", AUTRE_QUE_LA_LIVRAISON, "bon_livraison_id");
  }
  if (rattachement != "sommier" && renseigne(r, "sommier_id")) {
    return refus("cible_en_trop", AUTRE_QUE_LE_SOMMIER, "sommier_id");
  }
  if (rattachement == "livraison") {
    // The note is read again on any change that reaches this point, so correcting the label of a
    // charge is refused once its delivery note is cancelled.
    const auto bon = a.lecteur.ligne("bons_livraison", texteDe(r, "bon_livraison_id"));
    if (!bon) return refus("reference_absente", BON_ABSENT, "bon_livraison_id", BON_REFUSE);
    if (renseigne(*bon, "annule_le")) return refus("bon_annule", BON_ANNULE, "bon_livraison_id");
  }
  if (rattachement == "sommier" && !a.lecteur.ligne("sommiers", texteDe(r, "sommier_id"))) {
    return refus("reference_absente", SOMMIER_ABSENT, "sommier_id", SOMMIER_REFUSE);
  }
  // Comes last, so a change that also breaks another rule is refused for that other rule.
  if (change(a, "cree_le")) return refus("cree_le_fige", CREE_LE_FIGE);
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
