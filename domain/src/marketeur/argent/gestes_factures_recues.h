// The lot of a new invoice of the register, as the form "Nouvelle facture" hands it over. The id and the
// instant are handed in; the register's rule judges the lot at replay.
#pragma once

#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::marketeur {

// `saisie` (SaisieFactureRecue): `emetteur`, `numero`, `objet`, `datee_du`, `montant`, `delai_jours`, `dossier_id`
// (or null). The issuer is written as emetteurNormal reads it, the number trimmed, the object trimmed or null.
std::vector<socle::Ecriture> lotEnregistrerFactureRecue(const Json& saisie, const socle::ContexteEcriture& contexte,
                                                        std::string_view id);

}  // namespace ambrelune::marketeur
