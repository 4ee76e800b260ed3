// The lots of the marketer and station gestures: a new marketer or station, a changed one. An entry arrives
// as the form reads it (SaisieMarketeur: `nom`, `bureau`, `depot_id`, `mode_paiement`, `prix_contre_plein`
// in centimes or null; SaisieStation: `nom`, `marketeur_client_id`, `genre`, `localite`, `destination_id`,
// `proprietaire`, `gerant`, `gerante`, `telephone`, `a_nous`); texts are trimmed, an empty one null, and the
// table rules say what is refused.
#pragma once

#include <string_view>
#include <vector>

#include "socle/ecriture.h"
#include "socle/json.h"

namespace ambrelune::transport {

// PUT `marketeurs_clients`: the five columns, never the company itself (`propre` 0), active.
std::vector<socle::Ecriture> lotCreerMarketeur(const Json& saisie, const socle::ContexteEcriture& contexte,
                                               std::string_view id);
// PATCH `marketeurs_clients` with the five columns; its notes and invoices follow the record.
std::vector<socle::Ecriture> lotModifierMarketeur(std::string_view id, const Json& saisie);

// PUT `stations_livrees`, active. The haulier's own station has no marketer; `gerante` is null without a
// manager named; the phone is its nine digits when it reads, else as typed (the rule refuses it).
std::vector<socle::Ecriture> lotCreerStation(const Json& saisie, const socle::ContexteEcriture& contexte,
                                             std::string_view id);
// PATCH `stations_livrees` with the same columns; its trips follow the record.
std::vector<socle::Ecriture> lotModifierStation(std::string_view id, const Json& saisie);

}  // namespace ambrelune::transport
