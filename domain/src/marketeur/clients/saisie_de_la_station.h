// A station's fields as typed, read into what the station write carries: texts trimmed, the manager's
// telephone reduced to its nine digits, the discounts and the commission read as centimes per litre.
// Reading never refuses: an unreadable amount reads as null and the station stays incomplete (nothing is
// written) until it is corrected; the station rule judges the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `valeur` (ValeurStation): `nom`, `destinationId`, `adresse`, `gerant`, `gerante` (boolean),
// `telephoneGerant`, `remiseEssence`, `remiseGasoil`, `apporteurId`, `parLitre`, all texts but `gerante`.
// The SaisieDeLaStation: `nom` (else the default name, trimmed), `destination_id`, `adresse`, `gerant`
// (null when empty), `gerante` (1 or 0 with a manager, else null), `telephone_gerant` (the nine digits,
// else the trimmed text, null when empty), `remise_essence` and `remise_gasoil` (0 when empty, null when
// unreadable), `apporteur_id` and `apporteur_par_litre` (read only when a person is chosen).
Json saisieDeLaStation(const Json& valeur, std::string_view nomParDefaut);

// The station to write (SaisieStation), or nothing while the destination is missing, a discount is
// unreadable, or a chosen person's amount per litre is unreadable.
std::optional<Json> stationComplete(const Json& saisie);

// A typed telephone as a write carries it: its nine digits when it holds exactly nine, else the trimmed
// text (for the rule to judge), null when empty.
Json telephoneSaisi(std::string_view texte);

// The help under a typed discount: "Prix du jour : {prix} · {remise}" and, when that price falls under the
// depot exit price, the warning that follows it in the alert colour. Nothing while the discount cannot be
// read, the network price is unknown, or the discount is not below it.
struct AideDeLaRemise {
  std::string prix;
  std::optional<std::string> sousLaSortie;
};
std::optional<AideDeLaRemise> aideDeLaRemise(std::string_view remise, std::optional<std::int64_t> reseau,
                                             std::optional<std::int64_t> sortie);

}  // namespace ambrelune::marketeur
