/*
 * Refuses a written balance correction at the first condition it fails, and decides who counts as
 * the management. The rule first shuts out changes to a stored row, then looks up the writer, and
 * only then reads the litres, reason, day and sommier, so a writer outside the management hears of
 * nothing else. The lookup fetches the account and its profile through the rule's reader and
 * leaves the verdict to estDeLaDirection, which reads no table and can be called alone.
 */
#include "marketeur/receptions/corrections_sommier.h"

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/changements.h"
#include "socle/dates.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

using socle::valeurDe;

constexpr std::string_view PROFIL_DIRECTION = "direction";
constexpr std::string_view ROLE_DIRECTION = "Direction";
constexpr std::string_view ROLE_DIRECTEUR = "Directeur";

constexpr std::string_view CORRECTION_FIGEE = "Une correction ne change plus : notez-en une autre, dans l'autre sens.";
constexpr std::string_view RESERVE_A_LA_DIRECTION = "Corriger le solde d'un sommier est réservé à la direction.";
constexpr std::string_view LITRES_INVALIDES =
    "La correction est un nombre de litres, en plus ou en moins, différent de zéro.";
constexpr std::string_view MOTIF_MANQUANT = "Dites pourquoi le solde est corrigé.";
constexpr std::string_view DATE_FUTURE = "Une correction ne se date pas d'un jour à venir.";
constexpr std::string_view SOMMIER_ABSENT = "Le sommier de cette correction n'est pas arrivé au serveur.";

// The person who writes, found, is the management. A profile named on the account but not found makes
// nobody the management.
bool ecritParLaDirection(const socle::ArgumentsRegle& a) {
  if (!a.contexte.utilisateurId) return false;
  const auto utilisateur = a.lecteur.ligne("utilisateurs", *a.contexte.utilisateurId);
  if (!utilisateur) return false;
  // Stays null when the account names no profile, which sends estDeLaDirection to the role. That
  // is why a named profile that is not found returns early: left null, it would let the role
  // decide.
  Json profil = nullptr;
  if (renseigne(*utilisateur, "profil_id")) {
    auto ligne = a.lecteur.ligne("profils", texteDe(*utilisateur, "profil_id"));
    if (!ligne) return false;
    profil = std::move(*ligne);
  }
  return estDeLaDirection(texteDe(*utilisateur, "role"), profil);
}

}  // namespace

bool estDeLaDirection(std::string_view role, const Json& profil) {
  // A profile settles the matter alone: an account with the role "Directeur" and another profile
  // is not the management.
  if (!profil.is_null()) return texteDe(profil, "fourni") == PROFIL_DIRECTION;
  return role == ROLE_DIRECTION || role == ROLE_DIRECTEUR;
}

socle::ReponseRegle regleCorrectionSommier(const socle::ArgumentsRegle& a) {
  // An update that changes no column goes on to the checks below.
  if (a.avant && !socle::colonnesChangees(a.avant, a.ecriture.donnees).empty()) {
    return refus("correction_figee", CORRECTION_FIGEE);
  }
  if (!ecritParLaDirection(a)) return refus("reserve_a_la_direction", RESERVE_A_LA_DIRECTION);
  // The sign is free: -250 passes as 250 does.
  const auto litres = socle::entierSur(valeurDe(a.apres, "litres"));
  if (!litres || *litres == 0) return refus("litres_invalides", LITRES_INVALIDES, "litres");
  if (estVide(valeurDe(a.apres, "motif"))) return refus("motif_manquant", MOTIF_MANQUANT, "motif");
  const Json& corrigeLe = valeurDe(a.apres, "corrige_le");
  if (!estUnJourReel(corrigeLe)) return refus("date_invalide", socle::DATE_ILLISIBLE, "corrige_le");
  // Both days are compared as text, and the day of the writing itself is accepted. The check above
  // must come first, since get throws on a value that is not a string.
  if (corrigeLe.get<std::string>() > jourDeLEcriture(a.contexte)) {
    return refus("date_future", DATE_FUTURE, "corrige_le");
  }
  if (!a.lecteur.ligne("sommiers", texteDe(a.apres, "sommier_id"))) {
    return refus("reference_absente", SOMMIER_ABSENT, "sommier_id");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
