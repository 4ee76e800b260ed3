/*
 * Checks a ship's arrival as it would stand after the write and answers with the first refusal
 * met, in the order name, day, depot, frozen day.
 */
#include "marketeur/receptions/receptions.h"

#include "socle/lire_ligne.h"
#include "marketeur/verifications.h"
#include "socle/dates.h"
#include "socle/valeurs.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view ARRIVEE_FIGEE =
    "Des bons de livraison puisent déjà dans les sommiers de ce bateau : sa date d'arrivée ne change plus.";

// A note, cancelled or not, draws on one of the ship's sommiers.
bool sesSommiersOntDesBons(const socle::Lecteur& lecteur, const Json& receptionId) {
  // Stops at the first sommier with a note; a ship without sommiers gives false.
  for (const socle::Ligne& sommier : lecteur.lignes("sommiers", "reception_id", receptionId)) {
    if (!lecteur.lignes("bons_livraison", "sommier_id", socle::valeurDe(sommier, "id")).empty()) return true;
  }
  return false;
}

}  // namespace

socle::ReponseRegle regleReception(const socle::ArgumentsRegle& a) {
  if (estVide(socle::valeurDe(a.apres, "bateau"))) return refus("bateau_manquant", BATEAU_MANQUANT, "bateau");
  const Json& arrivee = socle::valeurDe(a.apres, "arrivee_le");
  // A null day is accepted, so an arrival can be recorded without one.
  if (!arrivee.is_null() && !estUnJourReel(arrivee)) return refus("date_invalide", socle::DATE_ILLISIBLE, "arrivee_le");
  if (renseigne(a.apres, "depot_id") && !a.lecteur.ligne("depots", texteDe(a.apres, "depot_id"))) {
    return refus("depot_inconnu", DEPOT_INCONNU, "depot_id");
  }
  // The sommiers are read when the day changes, so the other fields stay editable once notes
  // exist.
  if (change(a, "arrivee_le") && sesSommiersOntDesBons(a.lecteur, socle::valeurDe(a.apres, "id"))) {
    return refus("arrivee_figee", ARRIVEE_FIGEE, "arrivee_le");
  }
  return socle::sansAlerte;
}

}  // namespace ambrelune::marketeur
