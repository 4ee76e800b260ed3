// One business bringer's card, computed beside the person's notes: its head, the deals it brought, the
// months its statement can show, and for the chosen month three figures and the statement with its
// lines, subtotal, payments (cancelled ones struck) and what remains to pay.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// `apporteurs`: the rows read for the person (any other is ignored); `stations`, `paiements` (by
// `date_paiement`, `cree_le`, cancelled ones included) and `bons` (with their number columns): the
// person's; `clients` (`id`, `nom`) and `destinations` (effective, `id`, `nom`); `reglages`: the settings
// row or null. `mois`: the month chosen (year-month), the previous month when empty or not offered.
// Null for an id no person has; else {`id`, `nom`, `actif`, `phrase`, `mois`, `moisOfferts` ([{`valeur`,
// `libelle`, `reste` (the remainder as the amount field takes it, "" for none)}], latest first),
// `chiffres`, `affaires`, `releve`}.
Json ficheDeLApporteur(const Json& apporteurs, const Json& stations, const Json& paiements, const Json& clients,
                       const Json& destinations, const Json& bons, const Json& reglages, std::string_view id,
                       std::string_view mois, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
