/*
 * Identifies alerts by a text signature, works out which ones a person has set aside, checks
 * writes of reminders, and picks the word for an alert's urgency. Days are handled as text with
 * the year first, so comparing strings compares dates. Columns are read through texteDe, which
 * turns a missing or non-text value into an empty string, and the tests rely on that.
 */
#include "socle/rappels_alertes.h"

#include <algorithm>

#include "socle/calendrier.h"
#include "socle/changements.h"
#include "socle/valeurs.h"

namespace ambrelune::socle {

namespace {

const Refus RAPPEL_D_UN_AUTRE{"rappel_d_un_autre", "Un rappel est celui de la personne qui le pose.", std::nullopt,
                               std::nullopt};
const Refus RAPPEL_SANS_ALERTE{"rappel_sans_alerte", "Ce rappel ne dit pas son alerte.", std::nullopt, std::nullopt};
const Refus RAPPEL_PASSE{"rappel_passe", "Un rappel se pose pour un jour à venir.", std::nullopt, std::nullopt};

std::string texteDe(const Ligne& ligne, std::string_view colonne) {
  const Json& valeur = valeurDe(ligne, colonne);
  return valeur.is_string() ? valeur.get<std::string>() : std::string();
}

// The day the reminder was set: that of its `cree_le` when it starts with one, else the context's.
std::string jourDuRappel(const Ligne& rappel, const ContexteEcriture& contexte) {
  // The first ten characters of an instant are its day. A shorter text is taken whole and then
  // fails lireJour, which leads to the day of the context.
  const std::string creeLe = texteDe(rappel, "cree_le").substr(0, 10);
  return lireJour(creeLe) ? creeLe : contexte.maintenant.substr(0, 10);
}

}  // namespace

std::string signatureDuRappel(std::string_view nature, std::string_view cible) {
  return std::string(nature) + ":" + std::string(cible);
}

std::map<std::string, std::string> signaturesRappelees(const std::vector<Ligne>& rappels, std::string_view jour) {
  std::map<std::string, std::string> rappelees;
  for (const Ligne& rappel : rappels) {
    const std::string jusquau = texteDe(rappel, "jusquau");
    // Strict: a reminder no longer hides its alert on its last day. An empty `jusquau` sorts
    // before any day and is dropped here too.
    if (jusquau <= jour) continue;
    // The lookup creates an empty entry for a new signature, and any day is greater than that, so
    // the first reminder fills it and later ones replace it only with a later day.
    std::string& retenu = rappelees[texteDe(rappel, "signature")];
    if (jusquau > retenu) retenu = jusquau;
  }
  return rappelees;
}

ReponseRegle regleRappelAlerte(const ArgumentsRegle& a) {
  // Applies only when the context names a user; a write without one skips this test.
  if (a.contexte.utilisateurId && valeurDe(a.apres, "utilisateur_id") != *a.contexte.utilisateurId) {
    return {RAPPEL_D_UN_AUTRE, {}, std::nullopt};
  }
  const auto changees = colonnesChangees(a.avant, a.ecriture.donnees);
  // The signature is fixed once the row exists. Without a row before, it is not a change but the
  // first value.
  const bool signatureChangee =
      a.avant && std::find(changees.begin(), changees.end(), "signature") != changees.end();
  if (texteDe(a.apres, "signature").empty() || signatureChangee) return {RAPPEL_SANS_ALERTE, {}, std::nullopt};
  const std::string jusquau = texteDe(a.apres, "jusquau");
  // The day it was set is accepted, since only an earlier one is refused. Validity comes first so
  // that the comparison is between two real days.
  if (!lireJour(jusquau) || jusquau < jourDuRappel(a.apres, a.contexte)) return {RAPPEL_PASSE, {}, std::nullopt};
  return sansAlerte;
}

std::string_view motDeLAlerte(std::string_view nature, std::string_view gravite) {
  // Nature is tested before gravity, so an `ecart_sommier` of gravity `er` still reads "À
  // contrôler".
  if (nature == "ecart_sommier") return "À contrôler";
  if (nature == "impression_a_regler") return "À faire";
  if (nature == "bon_a_retourner" || nature == "bon_de_retour" || gravite == "er") return "En retard";
  return "Bientôt";
}

}  // namespace ambrelune::socle
