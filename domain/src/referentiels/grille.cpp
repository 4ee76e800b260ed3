/*
 * Compares amounts in centimes per litre and names the outcome for display. The functions are pure
 * and independent of one another.
 */
#include "referentiels/grille.h"

#include "socle/formats.h"

namespace ambrelune::referentiels {

std::string_view nomDe(ZoneDeLaGrille zone) {
  switch (zone) {
    case ZoneDeLaGrille::bonne:
      return "bonne";
    case ZoneDeLaGrille::hors:
      return "hors";
    case ZoneDeLaGrille::manquant:
      return "manquant";
  }
  // The switch has no default; this line answers for a value outside the enumeration with an empty
  // name.
  return {};
}

std::string_view nomDe(Sens sens) {
  switch (sens) {
    case Sens::moins:
      return "moins";
    case Sens::meme:
      return "meme";
    case Sens::plus:
      return "plus";
  }
  return {};
}

std::int64_t margeDePerequation(std::int64_t perequation, std::int64_t tarif) { return perequation - tarif; }

ZoneDeLaGrille zoneDeLaDestination(std::int64_t tarif, std::int64_t perequation) {
  // This test must come first: a missing tariff of 0 would otherwise pass as below the
  // equalisation. At 500 against 500 the margin is 0 and the zone is `hors`.
  if (tarif <= 0) return ZoneDeLaGrille::manquant;
  return tarif < perequation ? ZoneDeLaGrille::bonne : ZoneDeLaGrille::hors;
}

std::string formaterEcartParLitre(std::int64_t centimes) {
  if (centimes == 0) return "0";
  // A negative amount already carries its minus sign.
  return (centimes > 0 ? "+" : "") + socle::formaterParLitre(centimes);
}

ComparaisonAuDetaillant comparerAuPrixDuDetaillant(std::int64_t prixConvenu, std::int64_t prixDetaillant) {
  // The smaller is taken from the larger: 480 agreed against 500 gives `moins` and 20.
  if (prixConvenu < prixDetaillant) return {Sens::moins, prixDetaillant - prixConvenu};
  if (prixConvenu > prixDetaillant) return {Sens::plus, prixConvenu - prixDetaillant};
  return {Sens::meme, 0};
}

}  // namespace ambrelune::referentiels
