/*
 * Lays a company's override over a national destination row, and works the other way to find which
 * columns an edit must store. A null column in the override means that the grid's value applies,
 * so a later change of the grid still reaches the company. The same tests for a usable name and
 * for a no serve both the merged row and the question whether an override changes anything.
 */
#include "referentiels/destinations.h"

#include "referentiels/par_litre.h"
#include "referentiels/surcharges.h"
#include "socle/unicode.h"
#include "socle/valeurs.h"

namespace ambrelune::referentiels {

namespace {

using socle::valeurDe;

// The override's name when it is a text that is not blank, trimmed.
std::optional<std::string_view> nomDonne(const Json& surcharge) {
  const Json& nom = valeurDe(surcharge, "nom");
  if (!nom.is_string()) return std::nullopt;
  // The view points into the override's own text, so it must be used or copied while that JSON
  // lives.
  const std::string_view rogne = socle::unicode::rogner(nom.get_ref<const std::string&>());
  if (rogne.empty()) return std::nullopt;
  return rogne;
}

// A no: 0 or false. Null, absent and anything else leave the destination offered.
bool estNon(const Json& valeur) {
  // The library does not hold false equal to 0, so each type has its own test; 0.0 counts as 0.
  return valeur.is_boolean() ? !valeur.get<bool>() : valeur.is_number() && valeur == 0;
}

}  // namespace

Json destinationEffective(const Json& nationale, const Json& surcharge) {
  Json effective = nationale;
  if (const Json& tarif = valeurDe(surcharge, "tarif"); !tarif.is_null()) effective["tarif"] = tarif;
  if (const auto nom = nomDonne(surcharge)) effective["nom"] = std::string(*nom);
  // Written even without an override, so `active` is present in the result and replaces a national
  // column of that name.
  effective["active"] = !estNon(valeurDe(surcharge, "active"));
  effective["surcharge"] = surcharge;
  return effective;
}

Json destinationsEffectives(const Json& nationales, const Json& surcharges) {
  return superposer(nationales, surcharges, "destination_id", destinationEffective);
}

std::optional<Json> lireDestinationEffective(const socle::Lecteur& lecteur, std::string_view abonneId,
                                             std::string_view destinationId) {
  const auto nationale = lecteur.ligne("destinations", destinationId);
  if (!nationale) return std::nullopt;
  return destinationEffective(*nationale,
                              surchargeDe(lecteur, "destinations_abonne", "destination_id", abonneId, destinationId));
}

ChangementDestination changementDeDestination(const Json& nationale, const SaisieDestination& saisie) {
  // The columns start null and are filled only on a difference, so the early return on a bad
  // tariff leaves them all null, whatever the name and the offer say.
  ChangementDestination changement{{{"tarif", nullptr}, {"nom", nullptr}, {"active", nullptr}}, std::nullopt};
  const std::string_view texteDuTarif = socle::unicode::rogner(saisie.tarif);
  if (!texteDuTarif.empty()) {
    const auto tarif = parLitreDepuisTexte(texteDuTarif);
    if (!tarif) {
      changement.erreur = socle::DefautDeSaisie{"tarif", parLitreIllisible("Le tarif")};
      return changement;
    }
    // With a grid tariff of 500, a text that reads as 500 leaves null, and one that reads as 510
    // stores 510.
    if (valeurDe(nationale, "tarif") != *tarif) changement.colonnes["tarif"] = *tarif;
  }
  const std::string_view nom = socle::unicode::rogner(saisie.nom);
  if (!nom.empty() && valeurDe(nationale, "nom") != std::string(nom)) changement.colonnes["nom"] = std::string(nom);
  // Being offered is the default, so true stays null and only false is stored.
  if (!saisie.active) changement.colonnes["active"] = false;
  return changement;
}

bool destinationModifiee(const Json& surcharge) {
  return !valeurDe(surcharge, "tarif").is_null() || nomDonne(surcharge) || estNon(valeurDe(surcharge, "active"));
}

}  // namespace ambrelune::referentiels
