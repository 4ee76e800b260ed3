/*
 * Both sentences are built by filling the {placeholders} of fixed templates one after the other,
 * from the settings row for the thresholds and from the return days for the reminder, and nothing
 * is kept between calls.
 */
#include "marketeur/accueil/liste_des_alertes.h"

#include <algorithm>

#include "socle/dates.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view SEUILS_DES_ALERTES = "Seuils : écart {écart}, {bas}, rappel {jours} avant l'échéance";
constexpr std::string_view SOMMIER_BAS = "sommier bas {seuil}";
constexpr std::string_view SOMMIER_BAS_PAR_PRODUIT = "sommier bas essence {essence}, gasoil {gasoil}";
constexpr std::string_view REVIENT_LE = " {rappelées} : la première revient le {jour}.";

// A threshold with no value is written as zero litres, so the sentence always has a figure.
std::string litresDuReglage(const Json& reglages, std::string_view colonne) {
  return socle::formaterLitres(entierOuNulDe(reglages, colonne).value_or(0));
}

}  // namespace

std::string seuilsDesAlertes(const Json& r) {
  const std::string essence = litresDuReglage(r, "seuil_bas_essence_litres");
  const std::string gasoil = litresDuReglage(r, "seuil_bas_gasoil_litres");
  // The choice rests on the formatted texts: two thresholds that print alike share the short
  // wording.
  const std::string bas =
      essence == gasoil
          ? socle::remplacer(SOMMIER_BAS, "{seuil}", essence)
          : socle::remplacer(socle::remplacer(SOMMIER_BAS_PAR_PRODUIT, "{essence}", essence), "{gasoil}", gasoil);
  std::string phrase = socle::remplacer(SEUILS_DES_ALERTES, "{écart}", litresDuReglage(r, "seuil_ecart_sgp_litres"));
  phrase = socle::remplacer(phrase, "{bas}", bas);
  return socle::remplacer(phrase, "{jours}",
                          socle::pluriel(entierOuNulDe(r, "rappel_echeance_jours").value_or(0), "jour"));
}

std::string alertesRappelees(const std::vector<std::string>& retours) {
  // Leaving here also keeps min_element from being dereferenced on an empty list.
  if (retours.empty()) return "";
  std::vector<std::string> jours;
  // Cutting to ten characters turns "2024-11-16T08:00:00Z" into "2024-11-16". Days written year
  // first sort as text in date order, so the smallest text is the earliest return.
  for (const std::string& retour : retours) jours.push_back(retour.substr(0, 10));
  const std::string premier = *std::min_element(jours.begin(), jours.end());
  const std::string rappelees =
      socle::pluriel(static_cast<std::int64_t>(jours.size()), "alerte rappelée", "alertes rappelées");
  return socle::remplacer(socle::remplacer(REVIENT_LE, "{rappelées}", rappelees), "{jour}",
                          socle::formaterJourMois(premier));
}

}  // namespace ambrelune::marketeur
