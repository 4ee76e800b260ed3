/*
 * Answers small questions about a driver or a trip from the text of their columns, for the wording
 * of a driver's statement.
 */
#include "transport/mots_du_decompte.h"

#include "socle/dates.h"
#include "socle/lire_ligne.h"
#include "socle/valeurs.h"

namespace ambrelune::transport {

bool payeAuSalaire(const Json& chauffeur) { return marketeur::texteDe(chauffeur, "mode_paie") == "salaire"; }

bool avanceAuxFraisReels(const Json& voyage) {
  // Only an explicit false excludes the trip: a null or absent `forfait_compte` differs from false
  // and lets it count.
  return marketeur::texteDe(voyage, "frais_au") == "frais_reels" && !(socle::valeurDe(voyage, "forfait_compte") == false);
}

std::string jourDuDepart(const Json& voyage) {
  return socle::formaterJourEtMois(marketeur::renseigne(voyage, "charge_le") ? marketeur::texteDe(voyage, "charge_le")
                                                                            : marketeur::texteDe(voyage, "date_bon"));
}

}  // namespace ambrelune::transport
