/*
 * Checks the writes of the operator's positions and of their lines, and holds the gap arithmetic
 * those checks share. A position is accepted once per day and then frozen. A line is validated in
 * the same way on creation and on update, then the two paths part: a new line may raise a gap
 * alert and has its code trimmed, an existing one goes to refusDeLExplication. comparerLigne is
 * where a gap is classified, for the summary, for the alert and for the right to explain, with a
 * threshold that the rules read from the company's settings.
 */
#include "marketeur/receptions/situation_sgp.h"

#include <algorithm>
#include <array>

#include "marketeur/alertes_marketeur.h"
#include "marketeur/receptions/ecart_avec_la_sgp.h"
#include "socle/lire_ligne.h"
#include "marketeur/receptions/sommiers.h"
#include "marketeur/verifications.h"
#include "socle/argent.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/phrases.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::ArgumentsRegle;
using socle::ReponseRegle;
using socle::valeurDe;

constexpr std::string_view SITUATION_FUTURE = "La situation de la SGP ne peut pas être datée d'un jour à venir.";
constexpr std::string_view SITUATION_FIGEE = "Une situation enregistrée ne change plus.";
constexpr std::string_view SITUATION_DEJA_SAISIE = "Une situation est déjà enregistrée à cette date.";

constexpr std::string_view SOLDE_SGP_INVALIDE = "Le solde de la SGP s'écrit en litres, zéro ou plus.";
constexpr std::string_view SOLDE_LOCAL_INVALIDE = "Le solde du logiciel n'est pas valide.";
constexpr std::string_view SITUATION_ABSENTE = "La situation de cette ligne n'est pas arrivée au serveur.";
constexpr std::string_view SITUATION_REFUSEE = "Elle a été refusée elle aussi : corrigez-la d'abord.";
constexpr std::string_view SOMMIER_MANQUANT = "Une ligne porte un sommier de la liste, ou le numéro que la SGP cite.";
constexpr std::string_view SOMMIER_ABSENT = "Le sommier de cette ligne n'est pas arrivé au serveur.";
constexpr std::string_view ARRIVEE_REFUSEE =
    "L'arrivée de son bateau a été refusée elle aussi : corrigez-la d'abord, puis cette situation.";
constexpr std::string_view SOMMIER_DEJA_SAISI = "Ce sommier a déjà son solde dans cette situation.";
constexpr std::string_view EXPLICATION_A_LA_CREATION = "L'écart s'explique une fois la situation enregistrée.";
constexpr std::string_view LIGNE_FIGEE = "Une situation enregistrée ne change plus : seul son écart peut être expliqué.";
constexpr std::string_view EXPLICATION_MANQUANTE = "Notez ce qui explique l'écart.";
constexpr std::string_view RIEN_A_EXPLIQUER = "Cet écart n'est pas au-delà du seuil : il n'y a rien à expliquer.";
constexpr std::string_view EXPLICATION_FIGEE_LE = "Le jour où l'écart a été expliqué ne change pas.";

constexpr std::array<std::string_view, 2> COLONNES_DE_L_EXPLICATION = {"explication", "expliquee_le"};

std::int64_t seuilDeLaSociete(const ArgumentsRegle& a) {
  const auto reglages = a.lecteur.ligne("reglages_marketeur", a.contexte.abonneId);
  return seuilEcartSgp(reglages ? *reglages : Json());
}

// The code a line names: its sommier's, or the one the operator cites.
std::string codeDeLaLigne(const socle::Lecteur& lecteur, const Json& ligne) {
  // A `sommier_id` takes precedence over a cited code. When its row is not found the result is
  // empty, which equals no valid four-digit code, so such a line does not clash with a cited one.
  if (renseigne(ligne, "sommier_id")) {
    const auto sommier = lecteur.ligne("sommiers", texteDe(ligne, "sommier_id"));
    return sommier ? std::string(texteDe(*sommier, "code")) : std::string();
  }
  // Trimmed, so that " 1234" and "1234" count as the same sommier in the duplicate check.
  return rogne(valeurDe(ligne, "code_sommier"));
}

// Judges an update of a saved line; `a.avant` must be set, since it is dereferenced below. Nothing
// returned means the write is accepted.
std::optional<ReponseRegle> refusDeLExplication(const ArgumentsRegle& a, std::int64_t seuil) {
  // One changed column outside the explanation refuses the whole write, even if the explanation it
  // carries is valid.
  for (const std::string& colonne : socle::colonnesChangees(a.avant, a.ecriture.donnees)) {
    if (colonne != "explication" && colonne != "expliquee_le") return refus("ligne_figee", LIGNE_FIGEE);
  }
  const bool changee = std::any_of(COLONNES_DE_L_EXPLICATION.begin(), COLONNES_DE_L_EXPLICATION.end(),
                                   [&](std::string_view colonne) { return change(a, colonne); });
  // A write that changes neither column passes before the threshold is looked at, so sending the
  // same line again succeeds even if the settings have moved since.
  if (!changee) return std::nullopt;
  // Tested on the row as it would be after the write: text and day go together, and emptying
  // either one later is refused too.
  if (estVide(valeurDe(a.apres, "explication")) || !renseigne(a.apres, "expliquee_le")) {
    return refus("explication_manquante", EXPLICATION_MANQUANTE, "explication");
  }
  // The balances are frozen but the threshold is the current one: with a gap of 100, raising the
  // setting from 50 to 120 closes the line to any new wording.
  if (!peutExpliquer(a.apres, seuil)) return refus("rien_a_expliquer", RIEN_A_EXPLIQUER, "explication");
  // The day can be set once. The text may still be reworded afterwards, provided the day stays as
  // it was.
  if (renseigne(*a.avant, "expliquee_le") && change(a, "expliquee_le")) {
    return refus("explication_figee_le", EXPLICATION_FIGEE_LE, "explication");
  }
  return std::nullopt;
}

}  // namespace

std::int64_t seuilEcartSgp(const Json& reglages) {
  if (reglages.is_null()) return SEUIL_ECART_SGP_PAR_DEFAUT;
  // A settings row whose column is null falls back on the default as well. A stored 0 is a value
  // and is kept: any difference is then beyond the threshold.
  return entierOuNulDe(reglages, "seuil_ecart_sgp_litres").value_or(SEUIL_ECART_SGP_PAR_DEFAUT);
}

std::string_view cleDe(EtatLigneSituation etat) { return etat == EtatLigneSituation::ecart ? "ecart" : "d_accord"; }

std::string_view libelleEtatLigne(EtatLigneSituation etat) {
  return etat == EtatLigneSituation::ecart ? "Écart à contrôler" : "D'accord";
}

// With a threshold of 50, balances of 1000 and 900 give 100, a gap to check; 1000 and 950 give 50,
// which is still in agreement.
ComparaisonLigne comparerLigne(std::int64_t soldeLocal, std::int64_t soldeSgp, std::int64_t seuil) {
  const std::int64_t ecart = ecartAvecLaSgp(soldeLocal, soldeSgp);
  return {ecart, ecartDepasseLeSeuil(ecart, seuil) ? EtatLigneSituation::ecart : EtatLigneSituation::d_accord};
}

std::string formaterEcart(std::int64_t ecart) {
  // Only the plus is added here; the minus of a negative gap comes from formaterLitres, and zero
  // takes no sign.
  return (ecart > 0 ? "+" : "") + socle::formaterLitres(ecart);
}

ResumeSituation resumerSituation(const Json& lignes, std::int64_t seuil) {
  ResumeSituation resume{0, 0, 0};
  for (const Json& ligne : lignes) {
    const auto soldeSgp = entierOuNulDe(ligne, "soldeSgp");
    // A line not typed yet is left out of every counter, while a typed 0 is a balance like another
    // and is compared.
    if (!soldeSgp) continue;
    ++resume.saisies;
    const auto comparaison = comparerLigne(entierDe(ligne, "soldeLocal"), *soldeSgp, seuil);
    // The conditional picks the counter itself, so one of the two goes up for each typed line and
    // `saisies` stays their sum.
    ++(comparaison.etat == EtatLigneSituation::ecart ? resume.en_ecart : resume.d_accord);
  }
  return resume;
}

std::optional<std::int64_t> lireSoldeSaisi(std::string_view texte) { return socle::entierDepuisTexte(texte); }

bool peutExpliquer(const Json& ligne, std::int64_t seuil) {
  return comparerLigne(entierDe(ligne, "solde_local_litres"), entierDe(ligne, "solde_sgp_litres"), seuil).etat ==
         EtatLigneSituation::ecart;
}

ReponseRegle regleSituationSgp(const ArgumentsRegle& a) {
  const Json& jour = valeurDe(a.apres, "date_situation");
  // Comes first because the next test reads the value as a string, and compares it as text with
  // the day of the write.
  if (!estUnJourReel(jour)) return refus("date_invalide", socle::DATE_ILLISIBLE, "date_situation");
  if (jour.get<std::string>() > jourDeLEcriture(a.contexte)) {
    return refus("date_future", SITUATION_FUTURE, "date_situation");
  }
  // An existing position accepts only a write that changes nothing, and leaves before the search
  // for duplicates.
  if (a.avant) {
    if (!socle::colonnesChangees(a.avant, a.ecriture.donnees).empty()) return refus("situation_figee", SITUATION_FIGEE);
    return socle::sansAlerte;
  }
  for (const socle::Ligne& autre : a.lecteur.lignes("situations_sgp", "date_situation", jour)) {
    // The row's own id is skipped, so a position does not clash with itself.
    if (valeurDe(autre, "id") != valeurDe(a.apres, "id")) {
      return refus("situation_deja_saisie", SITUATION_DEJA_SAISIE, "date_situation");
    }
  }
  return socle::sansAlerte;
}

ReponseRegle regleLigneSituationSgp(const ArgumentsRegle& a) {
  const auto soldeSgp = socle::entierSur(valeurDe(a.apres, "solde_sgp_litres"));
  if (!soldeSgp || *soldeSgp < 0) return refus("solde_invalide", SOLDE_SGP_INVALIDE, "solde_sgp_litres");
  // Unlike the operator's balance, this one may be negative: notes made offline can overdraw a
  // sommier, and the line records that figure as it is.
  if (!socle::entierSur(valeurDe(a.apres, "solde_local_litres"))) {
    return refus("solde_invalide", SOLDE_LOCAL_INVALIDE, "solde_local_litres");
  }
  // The position must be readable before its lines, so a refused position leads to the refusal of
  // its lines; the extra sentence points the user to the first cause.
  if (!a.lecteur.ligne("situations_sgp", texteDe(a.apres, "situation_id"))) {
    return refus("reference_absente", SITUATION_ABSENTE, "situation_id", SITUATION_REFUSEE);
  }
  const bool unSommier = renseigne(a.apres, "sommier_id");
  const bool unCode = !estVide(valeurDe(a.apres, "code_sommier"));
  // Equal flags mean both or neither: a line names its sommier in exactly one way.
  if (unSommier == unCode) return refus("sommier_manquant", SOMMIER_MANQUANT, "code_sommier");
  if (unSommier && !a.lecteur.ligne("sommiers", texteDe(a.apres, "sommier_id"))) {
    return refus("reference_absente", SOMMIER_ABSENT, "sommier_id", ARRIVEE_REFUSEE);
  }
  if (unCode && !codeSommierValide(texteDe(a.apres, "code_sommier"))) {
    return refus("code_invalide", CODE_SOMMIER_INVALIDE, "code_sommier");
  }

  // Duplicates are sought on the resolved code, so a line linked to sommier 1234 clashes with a
  // line of the same position that merely cites "1234".
  const std::string code = codeDeLaLigne(a.lecteur, a.apres);
  for (const socle::Ligne& autre : a.lecteur.lignes("lignes_situation_sgp", "situation_id",
                                                   valeurDe(a.apres, "situation_id"))) {
    if (valeurDe(autre, "id") == valeurDe(a.apres, "id")) continue;
    // Comparing the ids catches two lines on the same sommier without relying on its code.
    const bool memeSommier = unSommier && valeurDe(autre, "sommier_id") == valeurDe(a.apres, "sommier_id");
    if (memeSommier || codeDeLaLigne(a.lecteur, autre) == code) {
      return refus("sommier_deja_saisi", SOMMIER_DEJA_SAISI, unSommier ? "sommier_id" : "code_sommier");
    }
  }

  const std::int64_t seuil = seuilDeLaSociete(a);
  // Past this point an existing line can only have its explanation changed; the alert and the
  // trimming of the code below concern creation alone.
  if (a.avant) {
    if (auto r = refusDeLExplication(a, seuil)) return std::move(*r);
    return socle::sansAlerte;
  }
  if (!estVide(valeurDe(a.apres, "explication")) || renseigne(a.apres, "expliquee_le")) {
    return refus("explication_a_la_creation", EXPLICATION_A_LA_CREATION, "explication");
  }
  ReponseRegle reponse;
  const auto comparaison = comparerLigne(entierDe(a.apres, "solde_local_litres"), *soldeSgp, seuil);
  if (comparaison.etat == EtatLigneSituation::ecart) {
    // The gap is reported without refusing the line, which has to be saved before it can be
    // explained.
    reponse.alertes.push_back({"ecart_sgp", socle::texteDe(ecartAuDelaDuSeuil(comparaison.ecart, seuil))});
  }
  // The write is copied and amended only if trimming altered the code, as with "1234 "; otherwise
  // the reply carries no data.
  if (unCode && a.ecriture.donnees.contains("code_sommier") && a.ecriture.donnees["code_sommier"] != code) {
    Json donnees = a.ecriture.donnees;
    donnees["code_sommier"] = code;
    reponse.donnees = std::move(donnees);
  }
  return reponse;
}

}  // namespace ambrelune::marketeur
