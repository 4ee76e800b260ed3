/*
 * Turns the shortage typed for a delivery into litres checked against the load, keeping what was
 * found missing apart from what is retained from the carrier.
 */
#include "marketeur/bons/arrivee_a_la_station.h"

#include <string>

#include "socle/argent.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

std::optional<std::int64_t> litresDepuisTexte(std::string_view texte) {
  std::string chiffres;
  // `lire` moves `position` past one whole character, so a blank of several bytes is dropped like
  // a plain space: "1 200" becomes "1200".
  for (std::size_t position = 0; position < texte.size();) {
    const std::size_t debut = position;
    if (!socle::unicode::estBlanc(socle::unicode::lire(texte, position)))
      chiffres.append(texte.substr(debut, position - debut));
  }
  if (chiffres.empty()) return 0;
  return socle::entierDepuisTexte(chiffres);
}

socle::Resultat<ArriveeVerifiee> verifierArrivee(std::int64_t charges, std::string_view manquantTape,
                                                 bool regleSurPlace) {
  const auto manquant = litresDepuisTexte(manquantTape);
  if (!manquant) return socle::refuse("quantite_invalide", std::string(MANQUANT_ILLISIBLE), {std::nullopt, "manquant"});
  // A shortage equal to the load passes: of 10 000 litres loaded, 10 000 may be missing, but 10
  // 001 is refused.
  if (*manquant > charges) {
    return socle::refuse("manquant_trop_grand", std::string(MANQUANT_TROP_GRAND), {std::nullopt, "manquant"});
  }
  // With 300 litres missing, 300 are retained, or 0 when settled on the spot; `manquant` stays 300
  // either way.
  return socle::accepte(ArriveeVerifiee{*manquant, regleSurPlace ? 0 : *manquant, regleSurPlace});
}

std::int64_t troveALaStation(std::int64_t charges, std::int64_t manquant) { return charges - manquant; }

Json enJson(const ArriveeVerifiee& a) {
  return {{"manquant", a.manquant}, {"contrePlein", a.contrePlein}, {"regleSurPlace", a.regleSurPlace}};
}

}  // namespace ambrelune::marketeur
