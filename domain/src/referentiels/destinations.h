// The State's grid of transport destinations as the company sees it: each destination with the
// company's own tariff and name when it gave them, and whether the company still offers it; and what an
// edit of a destination writes in the company's override.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "socle/comptes.h"
#include "socle/json.h"
#include "socle/lecteur.h"

namespace ambrelune::referentiels {

// Every column of the national destination, `tarif` the override's when not null and `nom` its trimmed
// name when not blank; then `active`, false only when the override's is 0 or false (a destination no
// longer offered, still read on its notes), and `surcharge`, the override or null (pass null for none).
Json destinationEffective(const Json& nationale, const Json& surcharge);
// In the order of the national rows, each with the override of the same `destination_id`.
Json destinationsEffectives(const Json& nationales, const Json& surcharges);
// For a rule: the effective destination, or nothing when the national destination does not exist. Only
// the override of company `abonneId` counts.
std::optional<Json> lireDestinationEffective(const socle::Lecteur& lecteur, std::string_view abonneId,
                                             std::string_view destinationId);

// An edit as typed: the name, the tariff in francs per litre (empty: the grid's), whether it is offered.
struct SaisieDestination {
  std::string nom;
  std::string tarif;
  bool active = true;
};
// The columns to write (`tarif`, `nom`, `active`), each null when it equals the grid's value so the
// company follows the grid again; `active` false when no longer offered. A tariff that does not read
// gives its fault and every column null.
struct ChangementDestination {
  Json colonnes;
  std::optional<socle::DefautDeSaisie> erreur;
};
ChangementDestination changementDeDestination(const Json& nationale, const SaisieDestination& saisie);

// Whether the override changes anything: a tariff, a name that is not blank, or `active` 0 or false.
bool destinationModifiee(const Json& surcharge);

}  // namespace ambrelune::referentiels
